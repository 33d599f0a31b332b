/*
 * Holds the library list as a vector of cell-text rows and reports each change through the
 * QAbstractTableModel begin/end calls, so attached views stay in step. Rows arrive in blocks
 * through appendRows, are replaced in place by setRow, and are removed one at a time or as a whole
 * tail. Writes to an out-of-range row are ignored, and reads of one return empty text.
 */
#include "composer/library/library_list_model.h"

namespace cm {

void LibraryListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void LibraryListModel::appendRows(std::vector<QStringList> rows) {
    if (rows.empty()) {
        return;
    }
    const int first = int(rows_.size());
    // Example: with 5 rows and 3 appended, the insertion announced covers rows 5 to 7.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // An empty list takes over the incoming vector whole; otherwise its rows are moved onto the
    // end.
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
    }
    endInsertRows();
}

void LibraryListModel::appendRow(const QStringList& cells) { appendRows({cells}); }

void LibraryListModel::setRow(int row, const QStringList& cells) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    rows_[size_t(row)] = cells;
    // The change notice spans every column of the row, from 0 to 12.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void LibraryListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void LibraryListModel::removeRowsFrom(int row) {
    // A negative start is clamped to 0, so removeRowsFrom(-1) empties the list; a start at or past
    // the end removes nothing.
    row = qMax(row, 0);
    if (row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, rowCount() - 1);
    rows_.erase(rows_.begin() + row, rows_.end());
    endRemoveRows();
}

QStringList LibraryListModel::row(int row) const {
    return row >= 0 && row < rowCount() ? rows_[size_t(row)] : QStringList();
}

QString LibraryListModel::cell(int row, int column) const {
    return row >= 0 && row < rowCount() ? rows_[size_t(row)].value(column) : QString();
}

// A linear scan: when codes repeat, the lowest matching row is returned.
int LibraryListModel::rowOfCode(const QString& code) const {
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (rows_[r].value(kCodeColumn) == code) {
            return int(r);
        }
    }
    return -1;
}

int LibraryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int LibraryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kLibraryColumns.size());
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    // Only display text is served. A column past a row's own cell count reads as empty through
    // value().
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return rows_[size_t(index.row())].value(index.column());
}

QVariant LibraryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    // Titles are UTF-16 literals; their leading blanks are kept as part of the header text.
    return QString::fromUtf16(kLibraryColumns[size_t(section)].title);
}

}  // namespace cm
