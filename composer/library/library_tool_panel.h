#pragma once
// The tools of the library window: the "查找" buttons beside the form's fields with "模糊查找",
// the code search (also Enter in "条码号码"), and in the side panel "备份数据库", "恢复数据库"
// and "排序数据库".

#include <QObject>

class QCheckBox;

namespace cm {

class LibraryWindow;

class LibraryToolPanel final : public QObject {
    Q_OBJECT
public:
    // Adds the controls to the window; owned by it.
    explicit LibraryToolPanel(LibraryWindow& window);

    // searchField with the field of the button's row and the value of its box.
    void searchField(const QString& buttonName);
    void searchCode();
    void backup();
    void restore();
    void openSort();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addSearchButtons();
    void addPanelButtons();
    // The progress window at a percentage, opened with the label when not yet shown.
    void showPercent(const QString& label, int percent);

    LibraryWindow& window_;
    QCheckBox* fuzzy_ = nullptr;  // 模糊查找
};

}  // namespace cm
