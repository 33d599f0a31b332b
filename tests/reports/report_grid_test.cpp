// The report grid model and how it falls into pages.
#include "composer/reports/grid/report_grid.h"

#include <gtest/gtest.h>

#include "composer/reports/grid/report_pages.h"

namespace cm {
namespace {

// Rows and columns count from 1, so (3, 2) is the last cell of the 3 x 2 template. rules() returns
// an OR of kRule edge bits, and 0 means the cell draws no edge.
TEST(ReportGrid, TemplateIsThreeRowsByTwoColumnsWithItsRules) {
    ReportGrid grid;
    ASSERT_TRUE(grid.loadTemplate());
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowHeight(2), 59);
    EXPECT_EQ(grid.columnWidth(2), 312);
    EXPECT_EQ(grid.style(1, 1).face, QStringLiteral("宋体"));
    EXPECT_EQ(grid.style(3, 2).position, kCentre);
    EXPECT_EQ(grid.rules(1, 1), 0);
    EXPECT_EQ(grid.rules(2, 1), kRuleBottom);
    EXPECT_EQ(grid.rules(3, 2), kRuleLeft | kRuleTop | kRuleRight | kRuleBottom);
    const ReportPrintSettings& print = grid.printSettings();
    EXPECT_EQ(print.leftMargin, 100);
    EXPECT_EQ(print.topMargin, 50);
    EXPECT_EQ(print.rightMargin, 100);
    EXPECT_EQ(print.bottomMargin, 100);
}

// One BlockRules expectation: after addRules with mask on a 3 x 3 block, the cell at row and
// column, counted inside the block, holds exactly rules.
struct RuleCase {
    int mask;
    int row;
    int column;
    int rules;  // of that cell of a 3 x 3 block of fresh rows
};

class BlockRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BlockRules, MaskEdgesOfTheBlock) {
    ReportGrid grid;
    grid.loadTemplate();
    // The third column and three appended rows give rows 4 to 6 with no rules yet. The block {4,
    // 1, 6, 3} covers all of them, so any bit read back comes from this addRules call. The grid
    // row is the case's row plus 3.
    grid.insertColumns(3, 1);
    grid.appendRows(3);
    grid.addRules({4, 1, 6, 3}, GetParam().mask);
    EXPECT_EQ(grid.rules(GetParam().row + 3, GetParam().column), GetParam().rules)
        << "mask " << GetParam().mask;
}

// Outer masks mark only the cells on that edge: left reaches column 1 but not column 2. Inner
// masks give middle cells both facing edges and edge cells only the inner one. kRulesAll gives 15
// to a corner cell and a middle cell alike.
INSTANTIATE_TEST_SUITE_P(
    Masks, BlockRules,
    ::testing::Values(RuleCase{kRuleLeft, 2, 1, kRuleLeft}, RuleCase{kRuleLeft, 2, 2, 0},
                      RuleCase{kRuleTop, 1, 2, kRuleTop}, RuleCase{kRuleRight, 1, 3, kRuleRight},
                      RuleCase{kRuleBottom, 3, 1, kRuleBottom},
                      RuleCase{kRuleInnerHorizontal, 2, 2, kRuleTop | kRuleBottom},
                      RuleCase{kRuleInnerHorizontal, 1, 1, kRuleBottom},
                      RuleCase{kRuleInnerVertical, 2, 2, kRuleLeft | kRuleRight},
                      RuleCase{kRuleInnerVertical, 2, 3, kRuleLeft}, RuleCase{kRulesAll, 2, 2, 15},
                      RuleCase{kRulesAll, 1, 1, 15}));

TEST(ReportGrid, InsertedRowsLandWhereOneByOneInsertionPutsThem) {
    ReportGrid grid;
    grid.loadTemplate();
    grid.appendRows(7);  // 10 rows
    for (int r = 1; r <= 10; ++r) {
        grid.setText(r, 1, QString::number(r));
    }
    // Column 1 holds 1 to 10. The two inserts at 5 leave rows 5 and 6 empty and push old row 5 to
    // 7 and old row 10 to 12. 13 is then the row count plus one, so it appends. 20 lies past that,
    // is dropped, and gets no entry in landed.
    const std::vector<int> landed = grid.insertRows({5, 5, 13, 20});
    EXPECT_EQ(landed, (std::vector<int>{5, 6, 13}));  // 20 lies beyond the rows: nothing
    EXPECT_EQ(grid.rowCount(), 13);
    EXPECT_EQ(grid.text(4, 1), QStringLiteral("4"));
    EXPECT_TRUE(grid.text(5, 1).isEmpty());
    EXPECT_EQ(grid.text(7, 1), QStringLiteral("5"));
    EXPECT_EQ(grid.text(12, 1), QStringLiteral("10"));
}

// setText while detached changes the grid without calling the listener. attach then calls it once
// for all 100 edits, not once per edit.
TEST(ReportGrid, DetachedChangesTellTheListenerOnceOnReattaching) {
    ReportGrid grid;
    grid.loadTemplate();
    int told = 0;
    grid.setChangeListener([&] { ++told; });
    grid.detach();
    for (int i = 0; i < 100; ++i) {
        grid.setText(3, 1, QString::number(i));
    }
    EXPECT_EQ(told, 0);
    grid.attach();
    EXPECT_EQ(told, 1);
}

// Block braces read first row, first column, last row, last column, as the checks below show.
// blockOf on any covered cell returns the whole rectangle.
TEST(ReportGrid, MergedBlockIsOneCell) {
    ReportGrid grid;
    grid.loadTemplate();
    grid.merge({2, 1, 3, 2});
    const GridBlock block = grid.blockOf(3, 2);
    EXPECT_EQ(block.firstRow, 2);
    EXPECT_EQ(block.firstColumn, 1);
    EXPECT_EQ(block.lastRow, 3);
    EXPECT_EQ(block.lastColumn, 2);
}

// A grid of header rows and `rows` body rows of height 50 on A4 portrait with small margins.
ReportGrid bodyGrid(int rows) {
    ReportGrid grid;
    grid.loadTemplate();
    grid.appendRows(rows);
    grid.setHeaderRows(3);
    ReportPrintSettings print = grid.printSettings();
    print.paper = 2;  // A4: 2970 high
    print.topMargin = 100;
    print.bottomMargin = 100;
    grid.setPrintSettings(print);
    grid.setRowHeights(1, grid.rowCount(), 50);
    return grid;
}

// pages lists each page's {firstRow, lastRow} of body rows, and perPage 0 fills by height. No body
// rows still make one page, {4, 3}, whose last row comes before its first. A 53rd row spills onto
// {56, 56}. A footer closes its page early even when filling by height, as row 8 does.
struct PageCase {
    int rows;
    int perPage;
    std::vector<int> footers;  // rows that close their page
    std::vector<ReportPage> pages;
};

class Pages : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pages, BreakOnRowBoundaries) {
    const PageCase& c = GetParam();
    ReportGrid grid = bodyGrid(c.rows);
    ReportPrintSettings print = grid.printSettings();
    print.rowsPerPage = c.perPage;
    grid.setPrintSettings(print);
    for (int row : c.footers) {
        grid.setPageFooter(row, true);
    }
    const ReportPagination pagination = paginate(grid);
    ASSERT_EQ(pagination.pages.size(), c.pages.size());
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
        EXPECT_EQ(pagination.pages[i].firstRow, c.pages[i].firstRow) << "page " << i;
        EXPECT_EQ(pagination.pages[i].lastRow, c.pages[i].lastRow) << "page " << i;
    }
}

// Room per page: (2970 - 200) / 50 = 55.4 rows less the 3 header rows: 52 body rows.
INSTANTIATE_TEST_SUITE_P(
    Grids, Pages,
    ::testing::Values(PageCase{0, 0, {}, {{4, 3}}}, PageCase{10, 0, {}, {{4, 13}}},
                      PageCase{52, 0, {}, {{4, 55}}}, PageCase{53, 0, {}, {{4, 55}, {56, 56}}},
                      PageCase{25, 10, {}, {{4, 13}, {14, 23}, {24, 28}}},
                      // A footer row after every 10th row is not counted and closes its page.
                      PageCase{27, 10, {14, 25, 30}, {{4, 14}, {15, 25}, {26, 30}}},
                      PageCase{12, 0, {8}, {{4, 8}, {9, 15}}}));

// Body rows run 4 to 63. Page 1 would end at 55, inside the merge, so it ends at 54 and the block
// opens page 2. Row 60, 10000 high against 2770 of room, cannot join page 2 and gets page 3 alone,
// which leaves 61 to 63 for page 4.
TEST(ReportPages, MergedRowsStayTogetherAndATallRowStillGetsItsPage) {
    ReportGrid grid = bodyGrid(60);
    grid.merge({55, 1, 56, 2});  // straddles the end of page 1 (row 55)
    grid.setRowHeight(60, 10000);
    const ReportPagination pagination = paginate(grid);
    ASSERT_EQ(pagination.pages.size(), 4u);
    EXPECT_EQ(pagination.pages[0].lastRow, 54);
    EXPECT_EQ(pagination.pages[1].firstRow, 55);
    EXPECT_EQ(pagination.pages[1].lastRow, 59);
    EXPECT_EQ(pagination.pages[2].firstRow, 60);
    EXPECT_EQ(pagination.pages[2].lastRow, 60);
}

TEST(ReportPages, FitToWidthScalesTheRowsToo) {
    ReportGrid grid = bodyGrid(100);
    grid.setColumnWidth(1, 3800);  // 4112 wide on 1900 printable
    ReportPrintSettings print = grid.printSettings();
    print.scale = kFitWidth;
    grid.setPrintSettings(print);
    // Rows scale too: 50 x 1900 / 4112 ≈ 23.1, so the 2770 of room holds about 119 rows and all
    // 103 fit on one page. Unscaled, at 52 body rows a page, they would need two.
    const ReportPagination pagination = paginate(grid);
    EXPECT_NEAR(pagination.scale, 1900.0 / 4112, 1e-9);
    EXPECT_EQ(pagination.pages.size(), 1u);
}

}  // namespace
}  // namespace cm
