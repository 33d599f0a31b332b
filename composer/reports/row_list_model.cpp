/*
 * Holds column titles and pixel widths fixed at construction, with text rows appended afterwards,
 * and exposes them as a flat Qt table model that ReportSource can read like a window's list. Rows
 * come from appendRow, columns from the titles, and widths reach readers as header size hints.
 */
#include "composer/reports/row_list_model.h"

#include <QSize>

namespace cm {

RowListModel::RowListModel(QStringList titles, std::vector<int> widths, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)), widths_(std::move(widths)) {}

// A flat table: any valid parent has no children.
int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RowListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

// Only display text is given. A row with fewer cells than there are titles reads empty text in its
// missing columns.
QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const QStringList& row = rows_[static_cast<std::size_t>(index.row())];
    return index.column() < row.size() ? row[index.column()] : QString();
}

// A title without a matching width gives no size hint, so ReportSource falls back to its 100-pixel
// default. The hint's height is 0 because only its width is read.
QVariant RowListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= titles_.size()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return titles_[section];
    }
    if (role == Qt::SizeHintRole && section < static_cast<int>(widths_.size())) {
        return QSize(widths_[static_cast<std::size_t>(section)], 0);
    }
    return {};
}

}  // namespace cm
