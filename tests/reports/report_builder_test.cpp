// The report builder on the grid model, from a stand-in of the library list.
#include "composer/reports/report_builder.h"

#include <gtest/gtest.h>

#include "composer/reports/report_lines.h"
#include "composer/reports/report_source.h"
#include "tests/reports/library_list.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {
namespace {

using test::libraryList;
using test::libraryRow;
using test::numberedRows;

constexpr int kNumber = 0;
constexpr int kCode = 1;
constexpr int kQuantity = 7;
constexpr int kRetail = 9;

// Three printed columns with one empty header part and one empty footer part; most tests change
// one field of this request.
ReportRequest narrowRequest() {
    ReportRequest r;
    r.columns = {kNumber, kQuantity, kRetail};
    r.headerParts = {QString()};
    r.footerParts = {QString()};
    return r;
}

// Holds the grid, the dialogs that recorded messages and the builder's outcome, all inspected
// after build returns.
struct Built {
    ReportGrid grid;
    ScriptedDialogs dialogs;
    BuildOutcome outcome = BuildOutcome::Built;
};

// An answer is queued only when given, for tests that expect a question. The list model lives only
// during the fill, and the grid is read after it is gone.
std::unique_ptr<Built> build(const QList<QStringList>& rows, const ReportRequest& request,
                             std::optional<MessageAnswer> answer = std::nullopt) {
    auto built = std::make_unique<Built>();
    if (answer) {
        built->dialogs.queue(*answer);
    }
    const auto model = libraryList(rows);
    built->outcome = fillReportGrid(ReportSource(*model), request, built->grid, built->dialogs);
    return built;
}

TEST(ReportBuilder, LaysOutTitleHeaderColumnTitlesDataAndWidths) {
    ReportRequest request = narrowRequest();
    request.serial = true;
    request.title = QStringLiteral("库存表");
    request.titleFont.size = 59.4;
    request.fontSize = 29;
    const auto built = build(numberedRows(3), request);
    const ReportGrid& g = built->grid;
    ASSERT_EQ(built->outcome, BuildOutcome::Built);
    // The serial column plus three columns makes four. The six rows are title, header, column
    // titles and three data rows, counted from 1.
    EXPECT_EQ(g.columnCount(), 4);
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("库存表"));
    // The title block starts at column 1 and reaches across to column 4.
    EXPECT_EQ(g.blockOf(1, 4).firstColumn, 1);
    // The title font size 59.4 is cut to 59, and the title row is three times that height.
    EXPECT_EQ(g.rowHeight(1), 3 * 59);
    EXPECT_EQ(g.style(1, 1).size, 59);
    EXPECT_EQ(g.text(3, 1), QStringLiteral("序号"));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("数 量"));
    EXPECT_EQ(g.text(6, 1), QStringLiteral("3"));
    EXPECT_EQ(g.text(6, 4), QStringLiteral("￥3.5"));
    // The serial column is 100 wide; data columns take their list width times 2.5, truncated.
    EXPECT_EQ(g.columnWidth(1), 100);
    EXPECT_EQ(g.columnWidth(2), 187);  // trunc(2.5 x 75)
    EXPECT_EQ(g.rowHeight(3), 49);     // trunc(1.7 x 29)
    EXPECT_EQ(g.rowHeight(4), 43);     // trunc(1.5 x 29)
    EXPECT_TRUE(g.style(3, 2).bold);
    EXPECT_EQ(g.style(5, 2).position, kMiddleLeft);
    EXPECT_EQ(g.style(5, 1).position, kCentre);
    EXPECT_EQ(g.headerRows(), 3);
    EXPECT_EQ(g.printSettings().leftMargin, 180);
    EXPECT_EQ(g.printSettings().topMargin, 180);
}

// With exactly 20 rows at 10 a page, data fills rows 4 to 13, a footer follows at 14, then data at
// 15 to 24. The footer at 25 also ends the report, so no extra closing footer follows.
TEST(ReportBuilder, RowsFillingTheLastPageGetOneFooterThere) {
    ReportRequest request = narrowRequest();
    request.rowsPerPage = 10;
    request.footerParts = {QStringLiteral("页脚")};
    const auto built = build(numberedRows(20), request);
    std::vector<int> footers;
    for (int r = 1; r <= built->grid.rowCount(); ++r) {
        if (built->grid.isPageFooter(r)) {
            footers.push_back(r);
        }
    }
    EXPECT_EQ(footers, (std::vector<int>{14, 25}));
    EXPECT_EQ(built->grid.rowCount(), 25);
}

TEST(ReportBuilder, FooterFollowsEveryTenthRowAndEndsTheReport) {
    ReportRequest request = narrowRequest();
    request.rowsPerPage = 10;
    request.footerParts = {QStringLiteral("2011年3月7日")};
    const auto built = build(numberedRows(25), request);
    const ReportGrid& g = built->grid;
    // With 25 rows, a closing footer at 31 follows the last five data rows at 26 to 30.
    std::vector<int> footers;
    for (int r = 1; r <= g.rowCount(); ++r) {
        if (g.isPageFooter(r)) {
            footers.push_back(r);
            EXPECT_EQ(g.text(r, 1), QStringLiteral("2011年3月7日"));
            EXPECT_EQ(g.style(r, 1).position, kTopLeft);
            EXPECT_EQ(g.rules(r, 1) & (kRuleLeft | kRuleBottom), 0);
        }
    }
    // After data rows 10 and 20 (grid rows 13 and 24), and one at the end.
    EXPECT_EQ(footers, (std::vector<int>{14, 25, 31}));
    EXPECT_EQ(g.text(13, 1), QStringLiteral("P10"));
    EXPECT_EQ(g.text(24, 1), QStringLiteral("P20"));
}

// Parts to spread over one line, the width they must fit, the expected text and whether anything
// had to be cut.
struct LineCase {
    QStringList parts;
    int width;
    QString expected;
    bool cut;
};

class ComposesLines : public ::testing::TestWithParam<LineCase> {};

// Lengths are counted in GBK bytes, where each Han character takes two bytes and each ASCII
// character one.
TEST_P(ComposesLines, SpreadOrCutInGbkBytes) {
    const ComposedLine line = composeReportLine(GetParam().parts, GetParam().width);
    EXPECT_EQ(line.text, GetParam().expected);
    EXPECT_EQ(line.cut, GetParam().cut);
}

// Sixty Han characters make 120 bytes, more than a 1700-wide line holds.
const QString kSixtyHan = QString(60, QChar(u'表'));

// The cases fit 17 width units per byte, so 1700 allows 100 bytes. A, B and C share the 97 spare
// bytes as two gaps of 48. At width 170, 10 bytes leave 6 spaces between two Han characters. Sixty
// Han characters are cut to 50.
INSTANTIATE_TEST_SUITE_P(
    Lines, ComposesLines,
    ::testing::Values(
        LineCase{
            {"A", "B", "C"}, 1700, "A" + QString(48, ' ') + "B" + QString(48, ' ') + "C", false},
        LineCase{{"左", "右"}, 170, "左      右", false}, LineCase{{"独"}, 1700, "独", false},
        LineCase{{kSixtyHan}, 1700, QString(50, QChar(u'表')), true},
        // A cut that would fall inside a double-byte character leaves it out whole.
        LineCase{{"a" + kSixtyHan}, 1700, "a" + QString(49, QChar(u'表')), true}));

TEST(ReportBuilder, TooLongHeaderIsCutAfterTheWarning) {
    ReportRequest request = narrowRequest();
    request.columns = {kNumber};
    request.headerParts = {kSixtyHan};
    // A single number column is too narrow for the 120-byte header, so the builder warns before
    // cutting it.
    const auto built = build(numberedRows(1), request);
    ASSERT_FALSE(built->dialogs.messages().empty());
    EXPECT_EQ(built->dialogs.messages()[0].text,
              QStringLiteral("页眉长度超过了列宽，页眉将会打印不完全！"));
    EXPECT_EQ(built->dialogs.messages()[0].caption, QStringLiteral("提示"));
}

struct StatisticsCase {
    QStringList cells;
    int decimals;
    bool thousands;
    const char* sum;
};

class Statistics : public ::testing::TestWithParam<StatisticsCase> {};

// Each cell becomes the retail price of its own row. Data ends at row count + 3, so the statistics
// row follows at row count + 4. Its first column holds the label, the unsummed quantity column
// holds dashes, and the retail column holds the sum.
TEST_P(Statistics, SumTheNumbersOfTheCells) {
    QList<QStringList> rows;
    for (const QString& cell : GetParam().cells) {
        rows.append(libraryRow(rows.size() + 1, QString(), cell));
    }
    ReportRequest request = narrowRequest();
    request.totals = TotalsMode::Statistics;
    request.statisticsNames = {QStringLiteral("零售价格")};
    request.statisticsDecimals = GetParam().decimals;
    request.statisticsThousands = GetParam().thousands;
    const auto built = build(rows, request);
    const int totals = static_cast<int>(rows.size()) + 4;
    EXPECT_EQ(built->grid.text(totals, 1), QStringLiteral("统计"));
    EXPECT_EQ(built->grid.text(totals, 2), QStringLiteral("-----"));
    EXPECT_EQ(built->grid.text(totals, 3), QString::fromUtf8(GetParam().sum));
}

// Non-numeric cells count as zero and currency signs are dropped. With 2 decimals the sum is
// 19.50. Negative decimals round to the left of the point: -1 rounds 19.5 to 20, and -3 rounds
// 1234567.891 to 1235000.
INSTANTIATE_TEST_SUITE_P(Sums, Statistics,
                         ::testing::Values(StatisticsCase{{"12.5", "word", "7"}, 2, false, "19.50"},
                                           StatisticsCase{{"12.5", "word", "7"}, -1, false, "20"},
                                           StatisticsCase{{"￥12.5", "$7"}, 2, false, "19.50"},
                                           StatisticsCase{{"1234567.891"}, 2, true, "1,234,567.89"},
                                           StatisticsCase{{"1234567.891"}, -3, false, "1235000"}));

TEST(ReportBuilder, StatisticsNamesNeverMatchBlankPaddedTitles) {
    ReportRequest request = narrowRequest();
    request.columns = {kCode, kRetail};
    request.totals = TotalsMode::Statistics;
    request.statisticsNames = {QStringLiteral("条码号码"), QStringLiteral("零售价格")};
    const auto built = build(numberedRows(2), request);
    EXPECT_EQ(built->grid.text(6, 1), QStringLiteral("统计"));  // "   条码号码": no sum
    // The retail prices 1.5 and 2.5 of the two rows sum to 4.00.
    EXPECT_EQ(built->grid.text(6, 2), QStringLiteral("4.00"));
}

TEST(ReportBuilder, TotalsRowCountsTheRecords) {
    ReportRequest request = narrowRequest();
    request.totals = TotalsMode::Totals;
    const auto built = build(numberedRows(7), request);
    // Seven data rows end at row 10, so the totals row is 11, and its text block spans from column
    // 1 across column 3.
    EXPECT_EQ(built->grid.text(11, 1), QStringLiteral(" 合计共 7 条记录"));
    EXPECT_EQ(built->grid.blockOf(11, 3).firstColumn, 1);
}

struct FormulaCase {
    bool serial;
    QString formula;
    QStringList values;  // one per row
};

class FormulaValues : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaValues, ComputedPerRowAndFormatted) {
    ReportRequest request = narrowRequest();
    request.serial = GetParam().serial;
    request.formulaColumns = {{QStringLiteral("金额"), GetParam().formula}};
    // The three rows are a yuan price, a dollar price with a negative quantity, and an empty
    // quantity with a plain price.
    QList<QStringList> rows = {libraryRow(1, "4", "￥12.5"), libraryRow(2, "-3", "$2"),
                               libraryRow(3, "", "5")};
    const auto built = build(rows, request);
    const ReportGrid& g = built->grid;
    const int column = g.columnCount();
    EXPECT_EQ(g.text(3, column), QStringLiteral("金额"));
    for (int i = 0; i < GetParam().values.size(); ++i) {
        EXPECT_EQ(g.text(4 + i, column), GetParam().values[i]) << "row " << i + 1;
        EXPECT_EQ(g.style(4 + i, column).position, kCentre);
    }
}

// Results print with two decimals. A row whose formula gives no finite value shows 0.00. This
// covers an empty cell left beside an operator, a reference never replaced, and division by zero.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaValues,
    ::testing::Values(FormulaCase{true, "[序号]*10", {"10.00", "20.00", "30.00"}},
                      FormulaCase{false, "[数 量]*[零售价格]", {"50.00", "-6.00", "0.00"}},
                      FormulaCase{false, "[零售价格]-[数 量]", {"8.50", "5.00", "0.00"}},
                      // The list shows the quantity under "数 量": "[数量]" is never replaced.
                      FormulaCase{false, "[数量]*2", {"0.00", "0.00", "0.00"}},
                      FormulaCase{false, "[零售价格]/0", {"0.00", "0.00", "0.00"}}));

TEST(ReportBuilder, CancelOnTheScalingQuestionLeavesTheReport) {
    ReportRequest request = narrowRequest();
    request.columns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 2557 wide on A4 portrait
    request.paper = 2;
    // With all thirteen columns too wide for the page, the builder asks an OK/Cancel question, and
    // Cancel ends the build as Cancelled after that one question.
    const auto cancelled = build(numberedRows(2), request, MessageAnswer::Cancel);
    EXPECT_EQ(cancelled->outcome, BuildOutcome::Cancelled);
    ASSERT_EQ(cancelled->dialogs.messages().size(), 1u);
    EXPECT_EQ(cancelled->dialogs.messages()[0].caption, QStringLiteral("询问"));
    EXPECT_EQ(cancelled->dialogs.messages()[0].buttons, MessageButtons::OkCancel);

    // Answering OK scales the table to the page width with a left margin of 100, and the requested
    // page number position is kept.
    request.pageNumberPosition = 5;
    const auto scaled = build(numberedRows(2), request, MessageAnswer::Ok);
    EXPECT_EQ(scaled->outcome, BuildOutcome::Built);
    EXPECT_EQ(scaled->grid.printSettings().scale, kFitWidth);
    EXPECT_EQ(scaled->grid.printSettings().leftMargin, 100);
    EXPECT_EQ(scaled->grid.printSettings().pageNumberPosition, 5);
}

TEST(ReportBuilder, CentredTableSharesTheSpareWidth) {
    ReportRequest request = narrowRequest();
    request.paper = 2;
    request.centre = true;
    const auto built = build(numberedRows(2), request);
    const int width = built->grid.totalWidth();  // 187 + 112 + 150
    // Paper 2 is 2100 wide and the table 449, so the left margin is (2100 - 449) / 2 = 825 in
    // integer division.
    EXPECT_EQ(built->grid.printSettings().leftMargin, (2100 - width) / 2);
}

// Expected background colours for the title row, the first two data rows, a second-column cell and
// the grid's last row.
struct ColourCase {
    int mode;
    TotalsMode totals;
    Rgb titleRow;
    Rgb firstData;
    Rgb secondData;
    Rgb secondColumn;  // of the first data row
    Rgb lastRow;
};

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, PaintRowsOrColumns) {
    ReportRequest request = narrowRequest();
    // The mode comes first, then the three colours the custom modes use.
    request.colours = {GetParam().mode, 0x112233, 0x445566, 0x778899};
    request.totals = GetParam().totals;
    const auto built = build(numberedRows(2), request);
    const ReportGrid& g = built->grid;
    EXPECT_EQ(g.style(3, 1).backColour, GetParam().titleRow);
    EXPECT_EQ(g.style(4, 1).backColour, GetParam().firstData);
    EXPECT_EQ(g.style(5, 1).backColour, GetParam().secondData);
    EXPECT_EQ(g.style(4, 2).backColour, GetParam().secondColumn);
    EXPECT_EQ(g.style(g.rowCount(), 1).backColour, GetParam().lastRow);
}

// Mode 0 paints nothing, and mode 1 uses two fixed colours. Mode 2 alternates the second and third
// colours by data row, with the first on the column titles and the last row. Mode 3 alternates
// them by column instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, Colours,
    ::testing::Values(
        ColourCase{0, TotalsMode::Totals, kNoColour, kNoColour, kNoColour, kNoColour, kNoColour},
        ColourCase{1, TotalsMode::None, 0xDEDFCE, 0xEFEFDE, 0xEFEFDE, 0xEFEFDE, 0xEFEFDE},
        ColourCase{2, TotalsMode::Totals, 0x112233, 0x445566, 0x778899, 0x445566, 0x112233},
        ColourCase{3, TotalsMode::Statistics, 0x112233, 0x445566, 0x445566, 0x778899, 0x112233}));

struct StyleCase {
    int style;
    int titleCell;  // rules of row 3, column 2
    int dataCell;   // rules of the first data row, column 2
};

class LineStyles : public ::testing::TestWithParam<StyleCase> {};

// Row 3 holds the column titles and row 4 the first data row; both are read in column 2.
TEST_P(LineStyles, RuleTheTable) {
    ReportRequest request = narrowRequest();
    request.lineStyle = GetParam().style;
    const auto built = build(numberedRows(3), request);
    EXPECT_EQ(built->grid.rules(3, 2), GetParam().titleCell) << "style " << GetParam().style;
    EXPECT_EQ(built->grid.rules(4, 2), GetParam().dataCell) << "style " << GetParam().style;
}

// Style 0 draws no rules, and style 1 gives both cells the same value, 15. Styles 2 and 3 rule the
// titles above and below and differ only in the data cell's bottom. Style 4 rules data cells at
// both sides and titles on the top as well.
INSTANTIATE_TEST_SUITE_P(
    Styles, LineStyles,
    ::testing::Values(StyleCase{0, 0, 0}, StyleCase{1, 15, 15},
                      StyleCase{2, kRuleTop | kRuleBottom, kRuleTop},
                      StyleCase{3, kRuleTop | kRuleBottom, kRuleTop | kRuleBottom},
                      StyleCase{4, kRuleLeft | kRuleRight | kRuleTop, kRuleLeft | kRuleRight}));

TEST(ReportBuilder, AutomaticFootersNeitherDivideByZeroNorLoopOnATinyPage) {
    // A page too short for one row, and a row height of zero, both yield no footer positions.
    EXPECT_TRUE(automaticFooterPositions(1000, 300, 180, 180, 30, 59, 30, 45).empty());
    EXPECT_TRUE(automaticFooterPositions(1000, 3000, 180, 180, 30, 59, 30, 0).empty());
    // A4 at 30: u = 2970 - 360 - 90 - 59 - 51 = 2410; g = 53 - 4 = 49 rows a page.
    const std::vector<int> positions =
        automaticFooterPositions(100, 2970, 180, 180, 30, 59, 30, 45);
    EXPECT_EQ(positions, (std::vector<int>{52, 101}));
    ReportRequest request = narrowRequest();
    request.footerParts = {QStringLiteral("脚")};
    request.fontSize = 3000;  // a data row taller than the page
    const auto built = build(numberedRows(5), request);
    int footers = 0;
    for (int r = 1; r <= built->grid.rowCount(); ++r) {
        footers += built->grid.isPageFooter(r) ? 1 : 0;
    }
    // When no data row fits on a page, only the closing footer is placed.
    EXPECT_EQ(footers, 1);
}

TEST(ReportBuilder, RemarkRowsCloseTheReport) {
    ReportRequest request = narrowRequest();
    request.remark = QStringLiteral("以上价格含税");
    const auto built = build(numberedRows(2), request);
    const ReportGrid& g = built->grid;
    // The remark takes the last two rows. Its text sits in the first, the lower row's block starts
    // at the upper one, and the remark block stops before the last column.
    const int second = g.rowCount() - 1;
    EXPECT_EQ(g.text(second, 1), QStringLiteral("以上价格含税"));
    EXPECT_EQ(g.blockOf(second + 1, 2).firstRow, second);
    EXPECT_EQ(g.blockOf(second, 3).firstColumn, 3);  // the last column stays apart
    // The lower remark row is 150 high.
    EXPECT_EQ(g.rowHeight(second + 1), 150);
}

TEST(ReportBuilder, TickedRowsOnlyWhenTheListHasCheckBoxes) {
    const auto model = libraryList(numberedRows(4));
    for (int r = 0; r < 4; ++r) {
        model->item(r, 0)->setCheckable(true);
        model->item(r, 0)->setCheckState(r % 2 ? Qt::Checked : Qt::Unchecked);
    }
    ReportGrid grid;
    ScriptedDialogs dialogs;
    // Only ticked rows are printed because the rows have check boxes: list rows 1 and 3 (P2 and
    // P4) follow the three heading rows.
    fillReportGrid(ReportSource(*model), narrowRequest(), grid, dialogs);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.text(4, 1), QStringLiteral("P2"));
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("P4"));
}

}  // namespace
}  // namespace cm
