/*
 * Checks searchField against a product table of eight records that differ in letter case, leading
 * blanks, empty fields, stock dates, quantities and double-byte text. Each case names a field by
 * its column title, gives the value and the fuzzy flag, and expects the codes of the found rows in
 * table order. After every search the temporary search table and its memo must be gone, the
 * product table must be the current table again, and no table named temp may stay open.
 */
#include "composer/library/library_search.h"

#include <gtest/gtest.h>

#include "composer/platform/text/date_text.h"
#include "tests/library/library_folder.h"

namespace cm {
namespace {

ProductRecord stocked(const QString& code, const QString& name, const QString& date,
                      const QString& retail, const QString& quantity = {}) {
    ProductRecord r = product(code, name, retail);
    r.stockDate = date;
    r.quantity = quantity;
    return r;
}

// The what text labels the case in failure output; field is a column title such as 产品名称, and value
// is the text searched for.
struct SearchCase {
    const char* what;
    const char16_t* field;
    const char16_t* value;
    bool fuzzy;
    QStringList codes;  // found, in table order
};

class FieldSearchTest : public ::testing::TestWithParam<SearchCase> {
protected:
    void SetUp() override {
        // Records are added in this order, so table order equals code order 1 to 8, and the
        // expected code lists follow it.
        ASSERT_TRUE(library.add({
            stocked("1", "abc", "2011年3月7日", "12.5", "10"),
            stocked("2", "ABC", "2011年3月8日", "", "9"),
            stocked("3", "Abc", "2011年10月7日", "3"),
            stocked("4", "abcd", "2011年3月7日", "4"),
            stocked("5", " abc", "2011年3月7日", ""),
            stocked("6", "", "2011年3月7日", "6"),
            // 癆 and 癮 differ only in a trail byte that folds like a to A on its own.
            stocked("7", "癆", "2011年3月7日", "7"),
            stocked("8", "中文abc", "2011年3月7日", "8"),
        }));
        // The fixture's own RecordDatabase opens the product table first, so the test can check
        // afterwards that the search leaves it current.
        ASSERT_TRUE(openProductTable(db, library.folder, library.settings));
    }

    LibraryFolder library;
    RecordDatabase db;
};

TEST_P(FieldSearchTest, ListsTheRecordsWhoseWholeFieldEqualsTheValue) {
    const SearchCase& c = GetParam();
    const auto rows =
        searchField(db, library.folder, kProductPasswordShipped,
                    {QString::fromUtf16(c.field), QString::fromUtf16(c.value), c.fuzzy});
    // An empty optional would mean the search did not run; every case here must give a list,
    // possibly an empty one.
    ASSERT_TRUE(rows.has_value());
    QStringList codes;
    for (const QStringList& row : *rows) {
        // Each row carries all thirteen columns; ProductField values count from 1, hence the minus
        // one when indexing.
        ASSERT_EQ(row.size(), 13);
        codes.append(row[int(ProductField::Code) - 1]);
    }
    EXPECT_EQ(codes, c.codes) << c.what;
    // The temporary table is gone and the product table is current again.
    EXPECT_FALSE(QFile::exists(library.folder.searchTable()));
    EXPECT_FALSE(QFile::exists(library.folder.searchMemo()));
    EXPECT_EQ(db.currentTable(), kProductAlias);
    EXPECT_FALSE(db.isOpen(QStringLiteral("temp")));
}

// A fuzzy search compares the whole field while ignoring the case of Latin letters: it never
// matches a longer field, a part of a field, or a field with a stored leading blank that the value
// lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSearchTest,
    ::testing::Values(
        SearchCase{"exact", u"产品名称", u"abc", false, {"1"}},
        SearchCase{"fuzzy finds other cases, not longer names",
                   u"产品名称",
                   u"abc",
                   true,
                   {"1", "2", "3"}},
        SearchCase{"fuzzy from upper case", u"产品名称", u"ABC", true, {"1", "2", "3"}},
        SearchCase{"exact upper case", u"产品名称", u"ABC", false, {"2"}},
        SearchCase{
            "a stored leading blank is found only with it", u"产品名称", u" abc", false, {"5"}},
        SearchCase{"empty box lists the empty fields", u"产品名称", u"", false, {"6"}},
        SearchCase{"records without price", u"零售价格", u"", false, {"2", "5"}},
        SearchCase{"fuzzy never folds a trail byte", u"产品名称", u"癮", true, {}},
        SearchCase{"double-byte text with latin letters", u"产品名称", u"中文ABC", true, {"8"}},
        SearchCase{"a part of the field is no match", u"产品名称", u"中文", true, {}},
        SearchCase{"date text of 7 March 2011",
                   u"进库日期",
                   u"2011年3月7日",
                   false,
                   {"1", "4", "5", "6", "7", "8"}},
        SearchCase{"quantity as text", u"数量", u"10", false, {"1"}}));

TEST_F(FieldSearchTest, RowsCarryTheCurrencySign) {
    const auto rows = searchField(db, library.folder, kProductPasswordShipped,
                                  {QStringLiteral("产品名称"), QStringLiteral("abc"), false});
    ASSERT_TRUE(rows && rows->size() == 1);
    // The price column of a found row carries the currency sign in front of the stored price.
    EXPECT_EQ(rows->front()[int(ProductField::RetailPrice) - 1], QStringLiteral("￥12.5"));
}

// dateText of the box's date gives the same text as the stored stock date, so only record 2 is
// found; row index 1 is the code column.
TEST_F(FieldSearchTest, DateOfTheBoxFindsTheDayWhateverTheTime) {
    const QDate shown(2011, 3, 8);
    const auto rows = searchField(db, library.folder, kProductPasswordShipped,
                                  {QStringLiteral("进库日期"), dateText(shown), false});
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front()[1], QStringLiteral("2"));
}

// Files with the search table's names are planted first; searchField must replace them and still
// delete both afterwards.
TEST_F(FieldSearchTest, AStaleSearchTableIsReplacedAndRemoved) {
    ASSERT_TRUE(library.writeFile(QStringLiteral("datatemp.edb"), "left by a crash"));
    ASSERT_TRUE(library.writeFile(QStringLiteral("datatemp.EDT"), "memo"));
    const auto rows = searchField(db, library.folder, kProductPasswordShipped,
                                  {QStringLiteral("产品名称"), QStringLiteral("ABC"), false});
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_FALSE(QFile::exists(library.folder.searchTable()));
    EXPECT_FALSE(QFile::exists(library.folder.searchMemo()));
}

// A field title the table does not have yields no result and leaves no search table behind.
TEST_F(FieldSearchTest, AFieldTheTableDoesNotHaveEndsTheSearchSilently) {
    EXPECT_FALSE(searchField(db, library.folder, kProductPasswordShipped,
                             {QStringLiteral("颜色"), QStringLiteral("red"), false}));
    EXPECT_FALSE(QFile::exists(library.folder.searchTable()));
}

}  // namespace
}  // namespace cm
