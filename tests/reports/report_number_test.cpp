// Reading report cells as numbers and writing sums and formula values.
#include "composer/reports/report_number.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

// Negative decimals round to tens, hundreds or thousands: -3 turns 1234567.891 into 1235000.
struct FormatCase {
    double value;
    int decimals;
    bool thousands;
    const char* text;
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

// Halves round away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3. A result that
// rounds to zero prints without a sign, and an infinite value prints as zero.
TEST_P(Formats, RoundsHalfAwayFromZeroAndPads) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatReportNumber(c.value, c.decimals, c.thousands), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, Formats,
    ::testing::Values(FormatCase{19.5, 2, false, "19.50"}, FormatCase{19.5, -1, false, "20"},
                      FormatCase{1234567.891, 2, true, "1,234,567.89"},
                      FormatCase{1234567.891, -3, false, "1235000"},
                      FormatCase{1234567.891, -3, true, "1,235,000"},
                      FormatCase{0.125, 2, false, "0.13"}, FormatCase{-0.125, 2, false, "-0.13"},
                      FormatCase{2.5, 0, false, "3"}, FormatCase{-2.5, 0, false, "-3"},
                      FormatCase{0.004, 2, false, "0.00"}, FormatCase{-0.004, 2, false, "0.00"},
                      FormatCase{7, 3, false, "7.000"}, FormatCase{0.05, 1, false, "0.1"},
                      FormatCase{-1234.5, 1, true, "-1,234.5"}, FormatCase{999.9, 0, true, "1,000"},
                      FormatCase{123, 3, true, "123.000"}, FormatCase{49, -2, false, "0"},
                      FormatCase{50, -2, false, "100"}, FormatCase{1.0 / 0.0, 2, false, "0.00"}));

struct CellCase {
    const char* text;
    double value;
};

class ReadsCells : public ::testing::TestWithParam<CellCase> {};

// A leading currency sign, ASCII or full-width, is skipped, and the number is read from the start
// of the text, so 7件 gives 7. Full-width digits count. Commas are read only in groups of three, so
// 1,2 stops at 1. Text with no leading number, Infinity included, gives 0.
TEST_P(ReadsCells, PricesCountWithTheirSign) {
    EXPECT_DOUBLE_EQ(reportCellNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ReadsCells,
    ::testing::Values(CellCase{"12.5", 12.5}, CellCase{"￥12.5", 12.5}, CellCase{"$3", 3},
                      CellCase{"＄3", 3}, CellCase{"￥-2", -2}, CellCase{"word", 0},
                      CellCase{"", 0}, CellCase{"￥", 0}, CellCase{"7件", 7}, CellCase{"１２", 12},
                      CellCase{"Infinity", 0}, CellCase{"1,234,567.89", 1234567.89},
                      CellCase{"-1,000", -1000}, CellCase{"1,2", 1}, CellCase{"12,34", 12}));

}  // namespace
}  // namespace cm
