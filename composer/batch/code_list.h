#pragma once
// The rows of the batch list: complete code, kind name and check flag. Filled in one go so a
// run of 100,000 codes costs one reset, not one repaint per row.

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace cm {

class CodeList final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CodeColumn = 0, KindColumn = 1, ColumnCount = 2 };

    using QAbstractTableModel::QAbstractTableModel;

    // Every row removed, then one checked row per code in the given order.
    void replaceAll(const QStringList& codes, const QString& kindName);
    void clear();

    QString code(int row) const;
    QString kindName(int row) const;
    // The row is a standard code of the list's kind (its length, digits, its check digit);
    // others are shown in red and never printed.
    bool isStandard(int row) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // The codes of the checked rows, in list order.
    QStringList checkedCodes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList codes_;
    QString kindName_;  // one kind for a whole run or file
    std::vector<bool> checked_;
    std::vector<bool> printable_;
};

}  // namespace cm
