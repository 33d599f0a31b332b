#pragma once
// A stand-in for the library window's list: a Qt item model with the list's 13 column titles
// (leading blanks included) and widths, and rows in the list's row form.

#include <QStandardItemModel>
#include <QStringList>
#include <memory>

namespace cm::test {

inline const QStringList kLibraryTitles = {
    QStringLiteral("产品编号"),     QStringLiteral("   条码号码"), QStringLiteral("条码类型"),
    QStringLiteral("厂商识别代码"), QStringLiteral("  产品名称"),  QStringLiteral("  产品产地"),
    QStringLiteral(" 等级"),        QStringLiteral("数 量"),       QStringLiteral("进库日期"),
    QStringLiteral("零售价格"),     QStringLiteral("批发价格"),    QStringLiteral("备注"),
    QStringLiteral("产品图片")};
inline const int kLibraryWidths[] = {75, 100, 60, 85, 80, 80, 50, 45, 96, 60, 75, 100, 115};

// Columns by position: 0 number, 1 code, 4 name, 7 quantity, 9 retail, 10 wholesale.
inline std::unique_ptr<QStandardItemModel> libraryList(const QList<QStringList>& rows) {
    auto model = std::make_unique<QStandardItemModel>(0, kLibraryTitles.size());
    for (int c = 0; c < kLibraryTitles.size(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, kLibraryTitles[c]);
        model->setHeaderData(c, Qt::Horizontal, QSize(kLibraryWidths[c], 20), Qt::SizeHintRole);
    }
    for (const QStringList& cells : rows) {
        QList<QStandardItem*> items;
        for (int c = 0; c < kLibraryTitles.size(); ++c) {
            items.append(new QStandardItem(c < cells.size() ? cells[c] : QString()));
        }
        model->appendRow(items);
    }
    return model;
}

// A row with the number, code, name, quantity and retail price filled in.
inline QStringList libraryRow(int i, const QString& quantity, const QString& retail) {
    QStringList cells(kLibraryTitles.size());
    cells[0] = QStringLiteral("P%1").arg(i);
    cells[1] = QStringLiteral("69012345%1").arg(i, 5, 10, QLatin1Char('0'));
    cells[2] = QStringLiteral("EAN-13");
    cells[4] = QStringLiteral("产品%1").arg(i);
    cells[7] = quantity;
    cells[9] = retail;
    return cells;
}

inline QList<QStringList> numberedRows(int count) {
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i) {
        rows.append(libraryRow(i, QString::number(i), QStringLiteral("￥%1.5").arg(i)));
    }
    return rows;
}

}  // namespace cm::test
