#pragma once
// "Barcode Vexel 排序设置": the field and direction by which the product table is rewritten for
// good. Opened over the library window without blocking it.

#include <QWidget>

#include "composer/library/data_folder.h"

class QComboBox;
class QRadioButton;

namespace cm {

class RecordDatabase;
class SettingsStore;

class SortWindow final : public QWidget {
    Q_OBJECT
public:
    // Lists the field names of "data", which must be open.
    SortWindow(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings,
               QWidget* parent = nullptr);

    // "确认(&E)": sorts, closes the window and tells the library window to refill its list.
    void confirm();

signals:
    // After "确认(&E)"; "data" is open again with its code index current.
    void sorted();

private:
    RecordDatabase& db_;
    DataFolder folder_;
    const SettingsStore& settings_;
    QComboBox* field_ = nullptr;         // 组合框1
    QRadioButton* ascending_ = nullptr;  // 单选框1
};

}  // namespace cm
