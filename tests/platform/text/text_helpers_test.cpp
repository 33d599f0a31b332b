/*
 * Table-driven checks for the text helpers: reading a leading number from free text, folding
 * full-width characters, truncating doubles, formatting reals, writing dates and weekday names,
 * and converting to and from GBK, including byte-based length and cutting. Each helper has a
 * parameterised suite whose case struct pairs an input with its expected result, so a new case is
 * one more entry in the matching Values list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "composer/platform/text/date_text.h"
#include "composer/platform/text/gbk_text.h"
#include "composer/platform/text/text_numbers.h"

namespace cm {
namespace {

struct NumberCase {
    const char* text;
    double value;
};

class NumberFromText : public ::testing::TestWithParam<NumberCase> {};

// The streamed text names the failing case, since the doubles alone would not identify it.
TEST_P(NumberFromText, ReadsTheLeadingDecimalNumber) {
    EXPECT_DOUBLE_EQ(numberFromText(QString::fromUtf8(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// Full-width digits, points and signs read like their ASCII forms. Reading stops at the first
// character that cannot continue the number, so '12,345' gives 12, and an exponent without digits
// is dropped ('1e' gives 1). A sign followed by a space, a currency sign in front, or a lone dot
// all give 0.
INSTANTIATE_TEST_SUITE_P(Texts, NumberFromText,
                         ::testing::Values(NumberCase{"12.5kg", 12.5}, NumberCase{"  -3", -3},
                                           NumberCase{"+7", 7}, NumberCase{"１２３", 123},
                                           NumberCase{"３．１４元", 3.14}, NumberCase{"－２", -2},
                                           NumberCase{"\xE3\x80\x80"
                                                      "5",
                                                      5},
                                           NumberCase{".5", 0.5}, NumberCase{"1e3", 1000},
                                           NumberCase{"1e", 1}, NumberCase{"12,345", 12},
                                           NumberCase{"22.85", 22.85}, NumberCase{"abc", 0},
                                           NumberCase{"", 0}, NumberCase{".", 0},
                                           NumberCase{"- 3", 0}, NumberCase{"¥12", 0}));

// Full-width digits, letters and punctuation map to ASCII, while characters with no ASCII form
// stay as they are.
TEST(FoldFullWidth, TurnsFullWidthFormsIntoAscii) {
    EXPECT_EQ(foldFullWidth(QStringLiteral("６９０１２３ＡＢｃ，．")),
              QStringLiteral("690123ABc,."));
    EXPECT_EQ(foldFullWidth(QStringLiteral("条码")), QStringLiteral("条码"));
}

struct TruncCase {
    double value;
    long long integer;
};

class TruncToInteger : public ::testing::TestWithParam<TruncCase> {};

TEST_P(TruncToInteger, GoesTowardZero) {
    EXPECT_EQ(truncToInteger(GetParam().value), GetParam().integer);
}

// Fractions drop toward zero for both signs, and 2284.9999 stays 2284 rather than rounding up.
// Values beyond the long long range clamp to its limits, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Values, TruncToInteger,
                         ::testing::Values(TruncCase{2.9, 2}, TruncCase{-2.9, -2},
                                           TruncCase{0.5, 0}, TruncCase{-0.5, 0},
                                           TruncCase{2284.9999, 2284}, TruncCase{42000.0, 42000},
                                           TruncCase{1e300, std::numeric_limits<long long>::max()},
                                           TruncCase{-1e300, std::numeric_limits<long long>::min()},
                                           TruncCase{std::nan(""), 0}));

struct RealCase {
    double value;
    const char* text;
};

class RealToText : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealToText, ThirteenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(realToText(GetParam().value), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, RealToText,
                         ::testing::Values(RealCase{22.85, "22.85"}, RealCase{45.7, "45.7"},
                                           RealCase{3.0, "3"}, RealCase{0.1 + 0.2, "0.3"},
                                           RealCase{-2.5, "-2.5"}, RealCase{2285 / 100.0, "22.85"},
                                           RealCase{1.0 / 3, "0.3333333333333"},
                                           RealCase{200.0 / 3, "66.66666666667"},
                                           RealCase{1234567.891, "1234567.891"},
                                           RealCase{-0.0, "0"}, RealCase{0.0, "0"}));

struct DateCase {
    int year, month, day;
    const char* date;
    const char* weekday;
};

class DateTexts : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTexts, WithoutLeadingZerosAndWithTheChineseDayName) {
    const DateCase c = GetParam();
    const QDate date(c.year, c.month, c.day);
    EXPECT_EQ(dateText(date), QString::fromUtf8(c.date));
    EXPECT_EQ(weekdayText(date), QString::fromUtf8(c.weekday));
}

// Month and day carry no leading zeros; the cases include a leap day and cover all seven day
// names.
INSTANTIATE_TEST_SUITE_P(Days, DateTexts,
                         ::testing::Values(DateCase{2011, 3, 7, "2011年3月7日", "星期一"},
                                           DateCase{2026, 12, 13, "2026年12月13日", "星期日"},
                                           DateCase{2026, 12, 15, "2026年12月15日", "星期二"},
                                           DateCase{2024, 2, 29, "2024年2月29日", "星期四"},
                                           DateCase{2026, 12, 19, "2026年12月19日", "星期六"},
                                           DateCase{2026, 10, 1, "2026年10月1日", "星期四"},
                                           DateCase{2026, 10, 2, "2026年10月2日", "星期五"},
                                           DateCase{2026, 9, 30, "2026年9月30日", "星期三"}));

// ASCII stays one byte per character while each Chinese character becomes two bytes, and decoding
// the bytes gives back the original text.
TEST(Gbk, EncodesChineseInTwoBytesAndReadsThemBack) {
    const QString text = QStringLiteral("A中文1");
    const QByteArray bytes = toGbk(text);
    EXPECT_EQ(bytes, QByteArray("A\xD6\xD0\xCE\xC4"
                                "1"));
    EXPECT_EQ(fromGbk(bytes), text);
    EXPECT_EQ(fromGbk(QByteArray("\xCC\xF5\xC2\xEB")), QStringLiteral("条码"));
}

struct LengthCase {
    const char* text;
    int bytes;
};

class GbkLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(GbkLength, CountsAChineseCharacterAsTwo) {
    EXPECT_EQ(gbkLength(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

// Length counts GBK bytes: full-width brackets count two each, and '€' counts one.
INSTANTIATE_TEST_SUITE_P(Texts, GbkLength,
                         ::testing::Values(LengthCase{"", 0}, LengthCase{"abc", 3},
                                           LengthCase{"条码", 4}, LengthCase{"第1页", 5},
                                           LengthCase{"（全角）", 8}, LengthCase{"€", 1}));

struct CutCase {
    const char* text;
    int bytes;
    const char* kept;
};

class GbkLeft : public ::testing::TestWithParam<CutCase> {};

TEST_P(GbkLeft, NeverSplitsADoubleByteCharacter) {
    const CutCase c = GetParam();
    EXPECT_EQ(gbkLeft(QString::fromUtf8(c.text), c.bytes), QString::fromUtf8(c.kept));
}

// Cutting at n bytes keeps only whole characters. For 'A中文', 2 bytes keep just 'A' because the
// second byte would split 中, and 3 bytes keep 'A中'. 7 bytes of 商品条码abc keep three characters (6
// bytes). A negative count keeps nothing, and a count past the end keeps everything.
INSTANTIATE_TEST_SUITE_P(Cuts, GbkLeft,
                         ::testing::Values(CutCase{"A中文", 0, ""}, CutCase{"A中文", 1, "A"},
                                           CutCase{"A中文", 2, "A"}, CutCase{"A中文", 3, "A中"},
                                           CutCase{"A中文", 4, "A中"}, CutCase{"A中文", 5, "A中文"},
                                           CutCase{"A中文", 99, "A中文"},
                                           CutCase{"商品条码abc", 7, "商品条"},
                                           CutCase{"abc", -1, ""}));

}  // namespace
}  // namespace cm
