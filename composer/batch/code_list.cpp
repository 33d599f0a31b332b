/*
 * Table model behind the batch list. replaceAll stores the codes, one kind name and per-row check
 * and printable flags in parallel vectors of equal length, with a single model reset. The view
 * reads through data. Its checkboxes write through setData to setChecked, which signals only the
 * code cell of that row. Rows that cannot be printed get a red foreground, a red background and a
 * tooltip.
 */
#include "composer/batch/code_list.h"

#include <QBrush>
#include <QColor>

#include "composer/batch/code_check.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

void CodeList::replaceAll(const QStringList& codes, const QString& kindName) {
    beginResetModel();
    codes_ = codes;
    kindName_ = kindName;
    // Every row starts checked.
    checked_.assign(static_cast<std::size_t>(codes.size()), true);
    // Worked out once per fill. A name that is no known kind leaves every row unprintable, and so
    // every row red.
    const std::optional<BarcodeKind> kind = kindOfName(kindName.toStdString());
    printable_.clear();
    printable_.reserve(static_cast<std::size_t>(codes.size()));
    for (const QString& code : codes) printable_.push_back(kind && isPrintableCode(*kind, code));
    endResetModel();
}

// Leaves no rows and an empty kind name.
void CodeList::clear() { replaceAll({}, {}); }

// An out-of-range row gives an empty string through QStringList::value.
QString CodeList::code(int row) const { return codes_.value(row); }

QString CodeList::kindName(int row) const {
    return row >= 0 && row < codes_.size() ? kindName_ : QString();
}

bool CodeList::isStandard(int row) const {
    return row >= 0 && row < codes_.size() && printable_[static_cast<std::size_t>(row)];
}

bool CodeList::isChecked(int row) const {
    return row >= 0 && row < codes_.size() && checked_[static_cast<std::size_t>(row)];
}

void CodeList::setChecked(int row, bool checked) {
    if (row < 0 || row >= codes_.size()) return;
    checked_[static_cast<std::size_t>(row)] = checked;
    const QModelIndex cell = index(row, CodeColumn);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

QStringList CodeList::checkedCodes() const {
    QStringList codes;
    for (qsizetype row = 0; row < codes_.size(); ++row) {
        if (checked_[static_cast<std::size_t>(row)]) codes.append(codes_.at(row));
    }
    return codes;
}

int CodeList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(codes_.size());
}

int CodeList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CodeList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= codes_.size()) return {};
    if (role == Qt::DisplayRole) {
        // The kind column shows the same name on every row.
        return index.column() == CodeColumn ? code(index.row()) : kindName_;
    }
    if (role == Qt::CheckStateRole && index.column() == CodeColumn) {
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    // A row that is no code of its kind stands out before anyone tries to print it.
    if (isStandard(index.row())) return {};
    // Only rows that are not standard reach the colors and the tooltip; the tooltip names the
    // list's kind.
    if (role == Qt::ForegroundRole) return QBrush(QColor(0xC0, 0x00, 0x00));
    if (role == Qt::BackgroundRole) return QBrush(QColor(0xFF, 0xE0, 0xE0));
    if (role == Qt::ToolTipRole) {
        return QStringLiteral("不是标准的%1条码，不能打印").arg(kindName_);
    }
    return {};
}

// Only the check state of the code column can be set. Any state other than Checked, partly checked
// included, unchecks the row.
bool CodeList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != CodeColumn) {
        return false;
    }
    setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags CodeList::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The checkbox sits in the code column only.
    if (index.isValid() && index.column() == CodeColumn) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant CodeList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == CodeColumn) return QStringLiteral("条码字符");
    if (section == KindColumn) return QStringLiteral("类型");
    return {};
}

}  // namespace cm
