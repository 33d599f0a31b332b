/*
 * Tests the sheet layout functions. computeCapacity derives columns, rows, pages and skipped
 * sheets and stores them in the layout. capacityStatus turns the result into the window's status
 * text. placeSlots reports each label's page, slot, ordinal and position for a page range.
 * a4Layout relies on SheetLayout's own A4 defaults for paper, margins and gaps, while the paging
 * cases use the ten-slot sheet so slot indexes are easy to read.
 */
#include "composer/printing/sheet_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/printing/ten_slot_sheet.h"

namespace cm {
namespace {

// A4 with the window's initial spacing and the label of an EAN-13 at 1.00.
SheetLayout a4Layout(float labelWidth = 37.29f, float labelHeight = 25.93f) {
    // Only the label size is set; paper, margins and gaps keep the struct's defaults.
    SheetLayout layout;
    layout.labelWidthMm = labelWidth;
    layout.labelHeightMm = labelHeight;
    return layout;
}

std::vector<SlotPlacement> walk(const SheetLayout& layout, int first, int last) {
    std::vector<SlotPlacement> placed;
    placeSlots(layout, first, last, [&](const SlotPlacement& s) { placed.push_back(s); });
    return placed;
}

// Slot index on its sheet (from 0) in horizontal order.
int slotIndex(const SlotPlacement& s, const SheetLayout& layout) {
    // For example, row 1, column 0 with 5 columns is slot 5.
    return s.row * layout.columns + s.column;
}

struct CapacityCase {
    const char* name;
    bool landscape;
    int count;
    int start;
    int columns;
    int rows;
    int pages;
    int skipped;
    const char* status;
};

class Capacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, ColumnsRowsPagesAndStatus) {
    const CapacityCase c = GetParam();
    SheetLayout layout = a4Layout();
    layout.landscape = c.landscape;
    layout.labelCount = c.count;
    layout.startPosition = c.start;
    // The return value is the page count, and the same call fills the layout fields checked next.
    EXPECT_EQ(computeCapacity(layout), c.pages);
    EXPECT_EQ(layout.pageCount, c.pages);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.skippedSheets, c.skipped);
    EXPECT_EQ(capacityStatus(layout), QString::fromUtf8(c.status));
}

// Landscape swaps the paper sides: (29700 - 1000 + 200) / 3929 = 7 columns and (21000 - 800 + 200)
// / 2793 = 7 rows. A start of 51 with 50 slots per sheet skips one whole sheet, and a start of 0
// is treated as 1.
INSTANTIATE_TEST_SUITE_P(
    A4, Capacity,
    ::testing::Values(
        // (21000 - 1000 + 200) / (3729 + 200) = 5, (29700 - 800 + 200) / (2593 + 200) = 10
        CapacityCase{"Portrait", false, 1, 1, 5, 10, 1, 0,
                     "当前设置可以打印 1 页/每页 50 个( 5 列× 10 行)"},
        CapacityCase{"Landscape", true, 1, 1, 7, 7, 1, 0,
                     "当前设置可以打印 1 页/每页 49 个( 7 列× 7 行)"},
        CapacityCase{"FullSheetIsOnePage", false, 50, 1, 5, 10, 1, 0,
                     "当前设置可以打印 1 页/每页 50 个( 5 列× 10 行)"},
        CapacityCase{"OneMoreIsTwoPages", false, 51, 1, 5, 10, 2, 0,
                     "当前设置可以打印 2 页/每页 50 个( 5 列× 10 行)"},
        CapacityCase{"StartOnSecondSheet", false, 1, 51, 5, 10, 1, 1,
                     "当前设置可以打印 1 页/每页 50 个( 5 列× 10 行)"},
        CapacityCase{"StartBelowOneCountsAsOne", false, 50, 0, 5, 10, 1, 0,
                     "当前设置可以打印 1 页/每页 50 个( 5 列× 10 行)"}),
    [](const auto& info) { return std::string(info.param.name); });

// 120 labels at 50 per sheet give 3 pages. A count of zero or below returns -1 and leaves the
// earlier pages and columns in place.
TEST(Capacity, InvalidCountKeepsThePreviousLayout) {
    SheetLayout layout = a4Layout();
    layout.labelCount = 120;
    ASSERT_EQ(computeCapacity(layout), 3);
    for (int count : {0, -4}) {
        layout.labelCount = count;
        EXPECT_EQ(computeCapacity(layout), -1);
        EXPECT_EQ(capacityStatus(layout), QStringLiteral("打印数量无效！"));
        EXPECT_EQ(layout.pages, 3);
        EXPECT_EQ(layout.columns, 5);
    }
}

// The cases are a label wider than the A4 width, a label taller than the A4 height, and a left
// margin too wide to leave room for a 20 mm label. The skipped-sheet count is preset to 4 to show
// that a zero-capacity result resets it.
TEST(Capacity, LabelLargerThanTheUsablePaperFitsNothing) {
    const struct {
        float labelWidth, labelHeight, leftMargin;
    } cases[] = {{205, 20, 5}, {20, 300, 5}, {20, 20, 120}};
    for (const auto& c : cases) {
        SheetLayout layout = a4Layout(c.labelWidth, c.labelHeight);
        layout.leftMargin = c.leftMargin;
        layout.skippedSheets = 4;
        EXPECT_EQ(computeCapacity(layout), 0);
        EXPECT_EQ(layout.pages, 0);
        EXPECT_EQ(layout.skippedSheets, 0);
        EXPECT_EQ(capacityStatus(layout), QStringLiteral("警告： 纸张尺寸小于标签尺寸！"));
        EXPECT_TRUE(walk(layout, 1, 1).empty());
    }
}

struct PagingCase {
    const char* name;
    int count;
    int start;
    int pages;
    int skipped;
    std::vector<int> slotsOfPage1;  // indexes from 0 on the sheet
    std::vector<int> slotsOfPage2;
};

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, SlotsFilledOnEachPage) {
    const PagingCase c = GetParam();
    SheetLayout layout = tenSlotLayout(c.count, c.start);
    ASSERT_EQ(computeCapacity(layout), c.pages);
    ASSERT_EQ(layout.slotsPerSheet(), 10);
    EXPECT_EQ(layout.skippedSheets, c.skipped);
    // The walk covers every page, so each label must appear exactly once, with ordinals continuing
    // from sheet to sheet.
    const std::vector<SlotPlacement> placed = walk(layout, 1, c.pages);
    ASSERT_EQ(int(placed.size()), c.count) << "no label is lost";
    std::vector<int> page1, page2;
    int ordinal = 0;
    for (const SlotPlacement& s : placed) {
        EXPECT_EQ(s.ordinal, ++ordinal) << "ordinals run across pages";
        (s.page == 1 ? page1 : page2).push_back(slotIndex(s, layout));
    }
    EXPECT_EQ(page1, c.slotsOfPage1);
    EXPECT_EQ(page2, c.slotsOfPage2);
}

// Start 5 leaves slots 0..3 empty, so 6 labels fit on page 1 and 6 spill onto page 2. Start 25
// skips two whole sheets (slots 1..20) and begins at index 4 of the next; that sheet still counts
// as page 1.
INSTANTIATE_TEST_SUITE_P(
    TenSlots, Paging,
    ::testing::Values(
        PagingCase{"TwelveFromStart", 12, 1, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}},
        PagingCase{"TwelveFromFive", 12, 5, 2, 0, {4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}},
        PagingCase{"ThreeFromTwentyFive", 3, 25, 1, 2, {4, 5, 6}, {}},
        PagingCase{"StartZeroLosesNoLabel", 12, 0, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}},
        PagingCase{"StartNegativeLosesNoLabel", 3, -7, 1, 0, {0, 1, 2}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With start 5, page 1 holds ordinals 1..6, page 2 holds 7..16 and page 3 holds 17..25 (9 labels).
// Walking a single page still numbers its labels from the pages before it, and pages past the last
// yield nothing.
TEST(PlaceSlots, WalkingOnePageKeepsCountingTheLabelsBeforeIt) {
    SheetLayout layout = tenSlotLayout(25, 5);
    ASSERT_EQ(computeCapacity(layout), 3);
    const std::vector<SlotPlacement> page2 = walk(layout, 2, 2);
    ASSERT_EQ(page2.size(), 10u);
    EXPECT_EQ(page2.front().ordinal, 7);
    EXPECT_EQ(page2.back().ordinal, 16);
    const std::vector<SlotPlacement> page3 = walk(layout, 3, 3);
    ASSERT_EQ(page3.size(), 9u);
    EXPECT_EQ(page3.back().ordinal, 25);
    EXPECT_TRUE(walk(layout, 4, 9).empty());
}

// With a 500-unit left margin and a 200-unit gap, the second 50 mm label sits at 500 + 5000 + 200
// = 5700. Mirroring maps x to the paper width minus the label's far edge: 21000 - (500 + 5000) =
// 15500 and 21000 - (5700 + 5000) = 10300.
TEST(PlaceSlots, PositionsPlainAndMirrored) {
    SheetLayout layout = a4Layout(50, 20);
    layout.labelCount = 2;
    ASSERT_EQ(computeCapacity(layout), 1);
    const std::vector<SlotPlacement> plain = walk(layout, 1, 1);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_FLOAT_EQ(plain[0].x, 500);
    EXPECT_FLOAT_EQ(plain[1].x, 5700);
    EXPECT_FLOAT_EQ(plain[1].y, 400);

    layout.mirror = true;
    const std::vector<SlotPlacement> mirrored = walk(layout, 1, 1);
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_FLOAT_EQ(mirrored[0].x, 21000 - 500 - 5000);
    EXPECT_FLOAT_EQ(mirrored[1].x, 21000 - 500 - 10200);
}

// Rows step by 2593 + 200 = 2793 units and columns by 3729 + 200 = 3929, both starting from the
// top and left margins.
TEST(PlaceSlots, RowsStepDownByLabelHeightAndGap) {
    SheetLayout layout = a4Layout();
    layout.labelCount = 11;
    ASSERT_EQ(computeCapacity(layout), 1);
    const std::vector<SlotPlacement> placed = walk(layout, 1, 1);
    ASSERT_EQ(placed.size(), 11u);
    // The sixth label opens the second row; the eleventh the third.
    EXPECT_EQ(placed[5].row, 1);
    EXPECT_EQ(placed[5].column, 0);
    EXPECT_EQ(static_cast<int>(placed[5].y), 400 + 2793);
    EXPECT_EQ(static_cast<int>(placed[10].y), 400 + 2 * 2793);
    EXPECT_EQ(static_cast<int>(placed[4].x), 500 + 4 * 3929);
}

// Vertical order fills each column down its 4 rows before moving right, so the fifth label (index
// 4) opens column 1 at x = 3000, y = 0.
TEST(PlaceSlots, VerticalOrderFillsColumnsTopToBottom) {
    // 3 columns x 4 rows of 30 x 20 mm labels on 100 x 100 mm.
    SheetLayout layout = tenSlotLayout(6, 1);
    layout.labelWidthMm = 30;
    layout.labelHeightMm = 20;
    layout.paperHeightTenths = 900;
    layout.verticalOrder = true;
    ASSERT_EQ(computeCapacity(layout), 1);
    ASSERT_EQ(layout.columns, 3);
    ASSERT_EQ(layout.rows, 4);
    const std::vector<SlotPlacement> placed = walk(layout, 1, 1);
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(placed[3].column, 0);
    EXPECT_EQ(placed[3].row, 3);
    EXPECT_EQ(placed[4].column, 1);
    EXPECT_EQ(placed[4].row, 0);
    EXPECT_FLOAT_EQ(placed[4].x, 3000);
    EXPECT_FLOAT_EQ(placed[4].y, 0);
}

}  // namespace
}  // namespace cm
