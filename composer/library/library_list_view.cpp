/*
 * Shows a LibraryListModel as a read-only table with single, whole-row selection. Clicks and
 * Up/Down moves become rowChosen signals carrying the row. selectRow changes the selection without
 * emitting anything, so code can move the highlight without loading a record.
 */
#include "composer/library/library_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "composer/library/library_list_model.h"

namespace cm {

LibraryListView::LibraryListView(LibraryListModel& model, QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("超级列表框1"));
    setModel(&model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    // Every row the same height: the view never measures 100,000 rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    for (size_t c = 0; c < kLibraryColumns.size(); ++c) {
        setColumnWidth(int(c), kLibraryColumns[c].width);
    }
    // A click emits rowChosen even on the row already selected, so clicking it again reloads that
    // record.
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit rowChosen(index.row()); });
}

int LibraryListView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection, the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void LibraryListView::selectRow(int row) {
    // An out-of-range row, including -1, clears the selection instead.
    if (row < 0 || row >= model()->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex cell = model()->index(row, 0);
    // The selected row also becomes the current index, so the next Up or Down key moves on from
    // it.
    selectionModel()->setCurrentIndex(
        cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cell);
}

void LibraryListView::keyPressEvent(QKeyEvent* event) {
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Read before the base class moves the selection, so the row after the move can be compared
    // with it. Other keys, such as Page Down, move the selection without emitting rowChosen.
    const int before = selectedRow();
    if (upOrDown && before < 0) {
        // With no row selected, the key selects the first row.
        if (model()->rowCount() > 0) {
            selectRow(0);
            emit rowChosen(0);
        }
        return;
    }
    QTableView::keyPressEvent(event);
    const int after = selectedRow();
    // Up on the first row and Down on the last leave the selection where it was: nothing runs.
    if (upOrDown && after >= 0 && after != before) {
        emit rowChosen(after);
    }
}

}  // namespace cm
