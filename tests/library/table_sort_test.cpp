/*
 * Tests for sorting the product table in place. Records are added, sortProductTable rewrites them
 * in the text order of one field, and then the file order, the reopened table and index, and the
 * removal of temporary files are checked. Ordering is by text, with ties keeping their original
 * order in either direction. On Unix, one test forks children that sort and kills them at random
 * moments, checking that the table is left in either the old or a sorted order.
 */
#include "composer/library/table_sort.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <random>

#include "tests/library/library_folder.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cm {
namespace {

struct SortCase {
    const char* what;
    ProductField field;
    bool ascending;
    // Only this field is overwritten. Each record otherwise comes from product() with code k, so
    // the codes show the resulting order.
    QStringList values;  // of the field, record 1, 2, ... (record k has code "k")
    QStringList codes;   // in sorted order
};

class SortTest : public ::testing::TestWithParam<SortCase> {
protected:
    LibraryFolder library;
    RecordDatabase db;
};

// The field's value goes into the record's field slot. Fields are numbered from 1, hence
// int(c.field) - 1 in the value list.
TEST_P(SortTest, RewritesTheTableInTheFieldsTextOrder) {
    const SortCase& c = GetParam();
    ASSERT_TRUE(openProductTable(db, library.folder, library.settings));
    for (int k = 0; k < c.values.size(); ++k) {
        QVariantList values = product(QString::number(k + 1)).values();
        values[int(c.field) - 1] = c.values[k];
        ASSERT_TRUE(db.addRecord(values));
    }
    ASSERT_TRUE(sortProductTable(db, library.folder, library.settings, productFieldName(c.field),
                                 c.ascending));
    EXPECT_EQ(db.currentTable(), kProductAlias);
    EXPECT_EQ(db.currentIndex(), kCodeIndexName);
    QStringList codes;
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        codes.append(db.readField(int(ProductField::Code)));
    }
    // The sort's temporary table and memo files must be gone once it finishes.
    EXPECT_EQ(codes, c.codes) << c.what;
    EXPECT_FALSE(QFile::exists(library.folder.sortTable()));
    EXPECT_FALSE(QFile::exists(library.folder.sortMemo()));
    // The index finds records by their new numbers.
    ASSERT_TRUE(db.findByIndex(c.codes.first()));
    EXPECT_EQ(db.recordNumber(), 1);
}

// Text comparison decides every case. For quantities, "10" < "2" < "9" gives records 2, 3, 1. For
// dates, after the shared year '1' < '3', so October comes first. Descending prices "9.5" > "12" >
// "" give 1, 2, 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(
        SortCase{"quantities as text: 10 before 9",
                 ProductField::Quantity,
                 true,
                 {"9", "10", "2"},
                 {"2", "3", "1"}},
        SortCase{"October before March of the same year",
                 ProductField::StockDate,
                 true,
                 {"2011年3月7日", "2011年10月1日"},
                 {"2", "1"}},
        SortCase{
            "prices as text", ProductField::RetailPrice, false, {"9.5", "12", ""}, {"1", "2", "3"}},
        // 啊 (B0A1) comes before 中 (D6D0) in the code page, after it in Unicode.
        SortCase{"names in code-page byte order",
                 ProductField::Name,
                 true,
                 {"中", "啊", "A"},
                 {"3", "2", "1"}},
        SortCase{"equal keys keep their order, ascending",
                 ProductField::Name,
                 true,
                 {"b", "a", "b", "a"},
                 {"2", "4", "1", "3"}},
        SortCase{"equal keys keep their order, descending",
                 ProductField::Name,
                 false,
                 {"b", "a", "b", "a"},
                 {"1", "3", "2", "4"}}));

// Codes compare as text, not as numbers. 036000291452 sorts first because of its leading '0', and
// 12345670 sorts before the 69... codes even though it has fewer digits.
TEST_F(SortTest, DescendingThenAscendingByCodeGivesCodeOrder) {
    ASSERT_TRUE(library.add({product("6901234567892"), product("12345670"),
                             product("6901234567885"), product("036000291452")}));
    ASSERT_TRUE(openProductTable(db, library.folder, library.settings));
    const QString code = productFieldName(ProductField::Code);
    ASSERT_TRUE(sortProductTable(db, library.folder, library.settings, code, false));
    EXPECT_EQ(library.codes(),
              QStringList({"6901234567892", "6901234567885", "12345670", "036000291452"}));
    ASSERT_TRUE(sortProductTable(db, library.folder, library.settings, code, true));
    EXPECT_EQ(library.codes(),
              QStringList({"036000291452", "12345670", "6901234567885", "6901234567892"}));
}

// An unknown field name makes the sort fail without touching any file. The table is still open as
// the current table with both records.
TEST_F(SortTest, AFieldTheTableDoesNotHaveKeepsTheTableAndReopensIt) {
    ASSERT_TRUE(library.add({product("2"), product("1")}));
    ASSERT_TRUE(openProductTable(db, library.folder, library.settings));
    const auto before = library.snapshot();
    EXPECT_FALSE(
        sortProductTable(db, library.folder, library.settings, QStringLiteral("颜色"), true));
    EXPECT_EQ(library.snapshot(), before);
    EXPECT_EQ(db.currentTable(), kProductAlias);
    EXPECT_EQ(db.recordCount(), 2);
}

#ifdef Q_OS_UNIX
// A sort killed at random moments leaves a product table that opens, in the old order or sorted.
TEST_F(SortTest, ASortKilledAtAnyMomentLeavesTheOldOrTheSortedTable) {
    // 7919 shares no factor with 3000, so (i * 7919) % 3000 visits every value 0 to 2999 once.
    // This gives 3000 distinct six-digit codes in shuffled order, whose text order matches their
    // numeric order.
    QList<ProductRecord> records;
    for (int i = 0; i < 3000; ++i) {
        records.append(product(QString::number(100000 + (i * 7919) % 3000)));
    }
    ASSERT_TRUE(library.add(records));
    const QStringList old = library.codes();
    QStringList sorted = old;
    sorted.sort();
    const QString code = productFieldName(ProductField::Code);
    QElapsedTimer clock;
    clock.start();
    {
        // How long a whole sort takes here, so the kills fall inside one.
        LibraryFolder copy;
        ASSERT_TRUE(copy.add(records));
        RecordDatabase other;
        ASSERT_TRUE(openProductTable(other, copy.folder, copy.settings));
        clock.restart();
        ASSERT_TRUE(sortProductTable(other, copy.folder, copy.settings, code, true));
    }
    // Measured in microseconds for usleep and kept at least 1, so the random delay range is never
    // empty.
    const int span = std::max(1, int(clock.nsecsElapsed() / 1000));
    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 random(7);
    for (int trial = 0; trial < 12; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordDatabase own;
            openProductTable(own, library.folder, library.settings);
            // Even trials sort ascending and odd trials descending. _exit skips the destructors
            // and test-framework teardown that the child shares with the parent.
            sortProductTable(own, library.folder, library.settings, code, trial % 2 == 0);
            _exit(0);
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(0, span)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QStringList codes = library.codes();
        QStringList descending = sorted;
        std::reverse(descending.begin(), descending.end());
        // After each kill, the table must hold one of exactly three orders: the old one, the
        // ascending one or the descending one.
        EXPECT_TRUE(codes == old || codes == sorted || codes == descending)
            << "trial " << trial << ": " << codes.mid(0, 5).join(',').toStdString();
    }
}
#endif

}  // namespace
}  // namespace cm
