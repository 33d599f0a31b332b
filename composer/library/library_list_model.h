#pragma once
// The rows of the library window's list: one row of 13 cell texts per record, in the form of
// recordRow. A model over plain rows, so 100,000 records cost one vector, not 100,000 widgets.

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

namespace cm {

struct LibraryColumn {
    const char16_t* title;  // leading blanks belong to the title
    int width;              // pixels
};

inline constexpr std::array<LibraryColumn, 13> kLibraryColumns = {{
    {u"产品编号", 75},
    {u"   条码号码", 100},
    {u"条码类型", 60},
    {u"厂商识别代码", 85},
    {u"  产品名称", 80},
    {u"  产品产地", 80},
    {u" 等级", 50},
    {u"数 量", 45},
    {u"进库日期", 96},
    {u"零售价格", 60},
    {u"批发价格", 75},
    {u"备注", 100},
    {u"产品图片", 115},
}};

inline constexpr int kCodeColumn = 1;  // the "   条码号码" cell

class LibraryListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void clear();
    // Appended in one insertion: one notification for the whole block.
    void appendRows(std::vector<QStringList> rows);
    void appendRow(const QStringList& cells);
    void setRow(int row, const QStringList& cells);
    void removeRowAt(int row);
    // Every row from this one to the end.
    void removeRowsFrom(int row);

    QStringList row(int row) const;
    QString cell(int row, int column) const;
    // The row's "   条码号码" cell.
    QString code(int row) const { return cell(row, kCodeColumn); }
    // The first row whose code cell equals the code, or -1.
    int rowOfCode(const QString& code) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<QStringList> rows_;
};

}  // namespace cm
