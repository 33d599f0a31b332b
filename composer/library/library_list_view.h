#pragma once
// The list "超级列表框1": whole rows, one selected at a time. A click on a row and the Up and Down
// keys choose a row; choosing is what loads a record, selecting from code does not.

#include <QTableView>

namespace cm {

class LibraryListModel;

class LibraryListView final : public QTableView {
    Q_OBJECT
public:
    LibraryListView(LibraryListModel& model, QWidget* parent = nullptr);

    // The selected row, or -1.
    int selectedRow() const;
    // Selects the row and scrolls it into view without choosing it.
    void selectRow(int row);

signals:
    void rowChosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace cm
