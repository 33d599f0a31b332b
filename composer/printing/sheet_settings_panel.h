#pragma once
// The label print window's "打印设置" tab: paper, spacing and order fields, mapped to and from the
// sheet layout.

#include <QWidget>

#include "composer/printing/sheet_layout.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace cm {

class SheetSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SheetSettingsPanel(QWidget* parent = nullptr);

    // Paper, orientation, gaps, margins, start position, order and mirror as the fields say.
    void readInto(SheetLayout& layout) const;
    // A listed paper's size into the locked size fields; a custom paper unlocks them. True when
    // the size was written.
    bool showPaper(int index);

    QLineEdit* labelCountField() const { return labelCount_; }
    QCheckBox* singleTileBox() const { return singleTile_; }

signals:
    void paperChosen(int index);
    // A spacing, order, orientation or mirror setting changed.
    void settingChanged();
    void labelCountEdited();
    void singleTileClicked(bool checked);

private:
    QComboBox* paper_ = nullptr;
    QLineEdit* paperWidth_ = nullptr;
    QLineEdit* paperHeight_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* horizontalGap_ = nullptr;
    QLineEdit* verticalGap_ = nullptr;
    QLineEdit* topMargin_ = nullptr;
    QLineEdit* leftMargin_ = nullptr;
    QLineEdit* startPosition_ = nullptr;
    QRadioButton* horizontalOrder_ = nullptr;
    QRadioButton* verticalOrder_ = nullptr;
    QCheckBox* mirror_ = nullptr;
    QLineEdit* labelCount_ = nullptr;
    QCheckBox* singleTile_ = nullptr;
};

// The whole number a settings field holds, as the window reads it.
int fieldInteger(const QLineEdit* field);

}  // namespace cm
