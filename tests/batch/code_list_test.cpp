/*
 * Checks CodeList, a Qt item model with one row per code and two columns, the code and its kind
 * name. replaceAll fills it with every row checked and clear empties it, each in a single model
 * reset. Check state lives only in the code column, and checkedCodes returns the checked codes in
 * row order. A row whose code is not a valid code of its kind gets a foreground colour and a
 * tooltip in both cells. Row accessors ignore positions outside the list.
 */
#include "composer/batch/code_list.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace cm {
namespace {

// Only column 0 carries a check state and the user-checkable flag; the kind column returns an
// invalid variant for CheckStateRole.
TEST(CodeListTest, RowsEnterCheckedWithTheirKind) {
    CodeList list;
    list.replaceAll({"6901234567892", "6901234567908"}, "EAN-13");
    ASSERT_EQ(list.rowCount(), 2);
    ASSERT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.data(list.index(1, 0)).toString(), "6901234567908");
    EXPECT_EQ(list.data(list.index(1, 1)).toString(), "EAN-13");
    EXPECT_EQ(list.data(list.index(0, 0), Qt::CheckStateRole), Qt::Checked);
    EXPECT_FALSE(list.data(list.index(0, 1), Qt::CheckStateRole).isValid());
    EXPECT_TRUE(list.flags(list.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(list.flags(list.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(list.headerData(0, Qt::Horizontal).toString(), "条码字符");
    EXPECT_EQ(list.headerData(1, Qt::Horizontal).toString(), "类型");
}

struct MarkCase {
    const char* code;
    const char* kindName;
    bool standard;
};

// A row that would print as another code stands out in both cells; a standard one looks plain.
TEST(CodeListTest, RowsThatAreNoCodeOfTheirKindAreMarked) {
    // The failures cover a wrong check digit, a too-short code, an EAN-8 code named EAN-13, a
    // non-digit, and a full-width digit, which is not accepted here even though quantityFromText
    // reads full-width digits.
    const MarkCase cases[] = {
        {"6901234567892", "EAN-13", true},  {"6901234567893", "EAN-13", false},
        {"123", "EAN-13", false},           {"69012341", "EAN-8", true},
        {"69012341", "EAN-13", false},      {"036000291452", "UPC-A", true},
        {"1234565", "UPC-E", true},         {"1234566", "UPC-E", false},
        {"690123456789X", "EAN-13", false}, {"６901234567892", "EAN-13", false},
    };
    for (const MarkCase& c : cases) {
        CodeList list;
        list.replaceAll({QString::fromUtf8(c.code)}, QString::fromUtf8(c.kindName));
        EXPECT_EQ(list.isStandard(0), c.standard) << c.code << " " << c.kindName;
        for (int column : {0, 1}) {
            const QModelIndex cell = list.index(0, column);
            // A non-standard row returns a foreground value; a standard row returns an invalid
            // variant, so the view keeps its default colour.
            EXPECT_EQ(list.data(cell, Qt::ForegroundRole).isValid(), !c.standard) << c.code;
            EXPECT_EQ(list.data(cell, Qt::ToolTipRole).toString(),
                      c.standard ? QString()
                                 : QStringLiteral("不是标准的%1条码，不能打印")
                                       .arg(QString::fromUtf8(c.kindName)))
                << c.code;
        }
    }
}

// Duplicate codes keep separate check states: unchecking row 1 leaves row 3's a checked.
// setChecked and setData on column 0 change the same state, and setData refuses a check state on
// column 1 by returning false.
TEST(CodeListTest, CheckedCodesInListOrder) {
    CodeList list;
    list.replaceAll({"c", "a", "b", "a"}, "EAN-8");
    EXPECT_TRUE(list.setData(list.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    list.setChecked(2, false);
    EXPECT_EQ(list.checkedCodes(), QStringList({"c", "a"}));
    EXPECT_FALSE(list.isChecked(1));
    EXPECT_TRUE(list.setData(list.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(list.checkedCodes(), QStringList({"c", "a", "a"}));
    EXPECT_FALSE(list.setData(list.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
}

// 100,000 rows exercise the bulk path: the fill and the clear must each emit exactly one
// modelReset and no rowsInserted, so a view redraws once rather than once per row. The spies are
// created after the first fill, so only these two operations are counted.
TEST(CodeListTest, FilledAndClearedInOneResetEach) {
    QStringList codes;
    for (int i = 0; i < 100000; ++i) codes.append(QString::number(i));
    CodeList list;
    list.replaceAll({"old"}, "UPC-E");
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    list.replaceAll(codes, "UPC-A");
    EXPECT_EQ(list.rowCount(), 100000);
    EXPECT_EQ(list.checkedCodes().size(), 100000);
    EXPECT_EQ(list.kindName(99999), "UPC-A");
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(inserts.count(), 0);
}

// Rows past the end or with negative indices read as empty strings and unchecked, and setChecked
// on them changes nothing.
TEST(CodeListTest, RowsOutsideTheListReadEmpty) {
    CodeList list;
    list.replaceAll({"a"}, "EAN-13");
    EXPECT_EQ(list.code(1), QString());
    EXPECT_EQ(list.kindName(-1), QString());
    EXPECT_FALSE(list.isChecked(5));
    list.setChecked(5, false);
    EXPECT_EQ(list.checkedCodes(), QStringList({"a"}));
}

}  // namespace
}  // namespace cm
