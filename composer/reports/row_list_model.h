#pragma once
// A read-only list of text rows under column titles, shaped like the library window's list: for
// reports made without that window (the command line, benchmarks).

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace cm {

class RowListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Widths in pixels, one per title.
    RowListModel(QStringList titles, std::vector<int> widths, QObject* parent = nullptr);

    void appendRow(QStringList cells) { rows_.push_back(std::move(cells)); }
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    std::vector<int> widths_;
    std::vector<QStringList> rows_;
};

}  // namespace cm
