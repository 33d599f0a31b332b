/*
 * Checks the batch run logic. generateRun builds codes from a start code by counting its trailing
 * digits up or down, or by repeating it, and appends each code's check digit. It reports through
 * cutShort when the quantity could not be met, and it calls an optional callback once per code.
 * quantityFromText reads a leading whole number from typed text, and shuffleRun reorders a run
 * through a RandomSource. ScriptedRandom replays fixed draws and records the ranges it was asked
 * for, so each shuffle move can be traced exactly, while ClockSeededRandom checks only that a
 * large shuffle keeps every code.
 */
#include "composer/batch/batch_run.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "composer/batch/random_source.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/batch/scripted_random.h"

namespace cm {
namespace {

// One generateRun scenario: start is the code without its check digit, expected lists the full
// codes with check digits, and cutShort says whether the run ends before quantity codes.
struct RunCase {
    const char* label;
    BarcodeKind kind;
    const char* start;
    int quantity;
    RunMode mode;
    QStringList expected;
    bool cutShort;
};

class GenerateRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(GenerateRunTest, CountsOnFromTheStartCode) {
    const RunCase& c = GetParam();
    // Counts callback invocations, which must match the number of codes yielded, zero for an empty
    // run.
    int calls = 0;
    const BatchRun run =
        generateRun(c.kind, QString::fromLatin1(c.start), c.quantity, c.mode, [&] { ++calls; });
    // For UpWithinRange, 690123400001 weighted 3 and 1 from the right sums to 54, so its check
    // digit is 6 and the first code is 6901234000016. UpStopsAfterAllNines climbs from trailing
    // 99998 to 99999, then has nothing left, so it yields two of ten codes and sets cutShort.
    // EAN-13 and UPC-A count five trailing digits, EAN-8 four and UPC-E three. A quantity that
    // exactly reaches the limit is not cut, and a zero or negative quantity gives an empty run
    // that is not cut.
    EXPECT_EQ(run.codes, c.expected);
    EXPECT_EQ(run.cutShort, c.cutShort);
    EXPECT_EQ(calls, run.codes.size());
}

// Expected codes carry check digits worked out by hand (weights 3 and 1 from the right; a UPC-E
// start is weighted as the UPC-A code it stands for).
const RunCase kRunCases[] = {
    {"UpStopsAfterAllNines",
     BarcodeKind::Ean13,
     "123456799998",
     10,
     RunMode::Ascending,
     {"1234567999982", "1234567999999"},
     true},
    {"DownStopsAtZero",
     BarcodeKind::Ean13,
     "123456700002",
     10,
     RunMode::Descending,
     {"1234567000022", "1234567000015", "1234567000008"},
     true},
    {"UpWithinRange",
     BarcodeKind::Ean13,
     "690123400001",
     3,
     RunMode::Ascending,
     {"6901234000016", "6901234000023", "6901234000030"},
     false},
    {"UpOneLeftIsNotCut",
     BarcodeKind::Ean13,
     "123456799998",
     2,
     RunMode::Ascending,
     {"1234567999982", "1234567999999"},
     false},
    {"QuantityOneUp",
     BarcodeKind::Ean13,
     "123456799999",
     1,
     RunMode::Ascending,
     {"1234567999999"},
     false},
    {"QuantityOneDown",
     BarcodeKind::Ean13,
     "123456700000",
     1,
     RunMode::Descending,
     {"1234567000008"},
     false},
    {"QuantityOneCopy",
     BarcodeKind::Ean13,
     "690123456789",
     1,
     RunMode::Copy,
     {"6901234567892"},
     false},
    {"QuantityZero", BarcodeKind::Ean13, "690123456789", 0, RunMode::Ascending, {}, false},
    {"QuantityNegative", BarcodeKind::Ean13, "690123456789", -4, RunMode::Copy, {}, false},
    {"CopyFive",
     BarcodeKind::Ean13,
     "690123456789",
     5,
     RunMode::Copy,
     {"6901234567892", "6901234567892", "6901234567892", "6901234567892", "6901234567892"},
     false},
    {"UpcEChangesThreeDigits",
     BarcodeKind::UpcE,
     "123999",
     10,
     RunMode::Ascending,
     {"1239997"},
     true},
    {"UpcEDown",
     BarcodeKind::UpcE,
     "123999",
     2,
     RunMode::Descending,
     {"1239997", "1239980"},
     false},
    {"Ean8ChangesFourDigits",
     BarcodeKind::Ean8,
     "1239999",
     10,
     RunMode::Ascending,
     {"12399994"},
     true},
    {"Ean8DownToZero",
     BarcodeKind::Ean8,
     "1230001",
     5,
     RunMode::Descending,
     {"12300013", "12300006"},
     true},
    {"UpcAChangesFiveDigits",
     BarcodeKind::UpcA,
     "01234599998",
     3,
     RunMode::Ascending,
     {"012345999987", "012345999994"},
     true},
};

// The label field names each instantiation, so a failure reports its case by name instead of an
// index; GoogleTest requires these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Runs, GenerateRunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Five trailing digits from 00000 give exactly 100,000 codes, ending at 99999 with check digit 0,
// so a quantity equal to the range is complete and not cut short.
TEST(GenerateRunTest, FullRangeOfFiveDigits) {
    const BatchRun run =
        generateRun(BarcodeKind::Ean13, "690123400000", 100000, RunMode::Ascending);
    ASSERT_EQ(run.codes.size(), 100000);
    EXPECT_FALSE(run.cutShort);
    EXPECT_EQ(run.codes.last(), "6901234999990");
}

// Copy mode repeats one code but is still capped at 100,000, even for an EAN-8 start whose counted
// range is smaller; one more than the cap, or INT_MAX, still yields 100,000 codes and sets
// cutShort.
TEST(GenerateRunTest, CopiesStopAtTheLongestRun) {
    // Five trailing digits count 100,000 codes at most.
    const std::pair<int, bool> cases[] = {
        {100000, false}, {100001, true}, {std::numeric_limits<int>::max(), true}};
    for (const auto& [quantity, cutShort] : cases) {
        const BatchRun run = generateRun(BarcodeKind::Ean8, "1234567", quantity, RunMode::Copy);
        EXPECT_EQ(run.codes.size(), 100000) << quantity;
        EXPECT_EQ(run.cutShort, cutShort) << quantity;
    }
}

struct QuantityCase {
    const char* text;
    int expected;
};

class QuantityFromTextTest : public ::testing::TestWithParam<QuantityCase> {};

// Only leading digits count: text with none gives 0, a decimal point ends the number, trailing
// non-digit characters are ignored, and full-width digits read as their ordinary values.
TEST_P(QuantityFromTextTest, ReadsTheLeadingWholeNumber) {
    EXPECT_EQ(quantityFromText(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuantityFromTextTest,
                         ::testing::Values(QuantityCase{"10", 10}, QuantityCase{"", 0},
                                           QuantityCase{"abc", 0}, QuantityCase{"7.9", 7},
                                           QuantityCase{"12个", 12}, QuantityCase{"１５", 15}));

// draws are the answers ScriptedRandom hands out in order; ranges are the (low, high) pairs
// shuffleRun must request, in order.
struct ShuffleCase {
    const char* label;
    QStringList codes;
    std::deque<int> draws;
    QStringList expected;
    std::vector<std::pair<int, int>> ranges;
};

class ShuffleRunTest : public ::testing::TestWithParam<ShuffleCase> {};

// The expectations require size/3 moves, with integer division, so two codes give none and six
// give two. Each move asks between(1, n) for the 1-based position to take and between(1, n-1) for
// the 1-based position at which it is reinserted into the shortened list. In SixTwoMoves, 1 then 5
// moves a to fifth place in bcdef, giving bcdeaf; 6 then 1 moves f to the front, giving fbcdea.
TEST_P(ShuffleRunTest, MovesOneCodePerThree) {
    const ShuffleCase& c = GetParam();
    ScriptedRandom random(c.draws);
    QStringList codes = c.codes;
    shuffleRun(codes, random);
    EXPECT_EQ(codes, c.expected);
    EXPECT_EQ(random.asked, c.ranges);
}

const ShuffleCase kShuffleCases[] = {
    {"TwoKeepOrder", {"a", "b"}, {}, {"a", "b"}, {}},
    {"ThreeFirstToSecond", {"a", "b", "c"}, {1, 2}, {"b", "a", "c"}, {{1, 3}, {1, 2}}},
    {"ThreeLastToFront", {"a", "b", "c"}, {3, 1}, {"c", "a", "b"}, {{1, 3}, {1, 2}}},
    {"ThreeBackInItsPlace", {"a", "b", "c"}, {2, 2}, {"a", "b", "c"}, {{1, 3}, {1, 2}}},
    {"FiveOneMove", {"a", "b", "c", "d", "e"}, {5, 2}, {"a", "e", "b", "c", "d"}, {{1, 5}, {1, 4}}},
    {"SixTwoMoves",
     {"a", "b", "c", "d", "e", "f"},
     {1, 5, 6, 1},
     {"f", "b", "c", "d", "e", "a"},
     {{1, 6}, {1, 5}, {1, 6}, {1, 5}}},
};

INSTANTIATE_TEST_SUITE_P(Shuffles, ShuffleRunTest, ::testing::ValuesIn(kShuffleCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Ascending codes of equal length sort back into their generated order, so sorting the shuffled
// list and comparing it shows that no code was lost or duplicated across the 10,000 moves that
// 30,000 codes give.
TEST(ShuffleRunTest, LargeRunKeepsEveryCode) {
    BatchRun run = generateRun(BarcodeKind::Ean13, "690123400000", 30000, RunMode::Ascending);
    const QStringList ordered = run.codes;
    ClockSeededRandom random;
    shuffleRun(run.codes, random);
    EXPECT_NE(run.codes, ordered);
    run.codes.sort();
    EXPECT_EQ(run.codes, ordered);
}

}  // namespace
}  // namespace cm
