/*
 * Table-driven tests for composition helpers. They cover the check-digit caption for each barcode
 * kind, default bar-height text per magnification, parsing a custom bar height, and the font list
 * with its choice of digit font. Each helper is called directly with literal input and compared
 * against an exact string or optional.
 */
#include "composer/composition/composition_rules.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

struct CheckDigitCase {
    BarcodeKind kind;
    const char* typed;
    const char* caption;
};

class CheckDigitCaptionTest : public testing::TestWithParam<CheckDigitCase> {};

// A caption appears only when exactly the data-digit count is typed: 12 for EAN-13, 7 for EAN-8,
// 11 for UPC-A, 6 for UPC-E. Shorter or longer input gives "". Example for "690123456789": the odd
// places 6+0+2+4+6+8 give 26, the even places (9+1+3+5+7+9)×3 give 102, the total is 128, and 10−8
// leaves 2.
TEST_P(CheckDigitCaptionTest, ShowsTheDigitOnlyForTheFullCount) {
    const CheckDigitCase& c = GetParam();
    EXPECT_EQ(checkDigitCaption(c.kind, QString::fromUtf8(c.typed)),
              QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckDigitCaptionTest,
    testing::Values(CheckDigitCase{BarcodeKind::Ean13, "690123456789", "2"},
                    CheckDigitCase{BarcodeKind::Ean13, "69012345678", ""},
                    CheckDigitCase{BarcodeKind::Ean13, "", ""},
                    CheckDigitCase{BarcodeKind::Ean8, "6901234", "1"},
                    CheckDigitCase{BarcodeKind::Ean8, "690123456789", ""},
                    CheckDigitCase{BarcodeKind::UpcA, "03600029145", "2"},
                    CheckDigitCase{BarcodeKind::UpcE, "123456", "5"},
                    CheckDigitCase{BarcodeKind::UpcE, "12345", ""},
                    CheckDigitCase{BarcodeKind::Ean13, "000000000000", "0"},
                    // A character that is no digit counts as one 0 in its own place.
                    CheckDigitCase{BarcodeKind::Ean13, "6中0123456789", "9"},
                    CheckDigitCase{BarcodeKind::Ean13, "6x0123456789", "9"}));

struct HeightTextCase {
    int magnification;
    const char* text;
};

class BarHeightTextTest : public testing::TestWithParam<HeightTextCase> {};

// The text drops trailing zeros, so magnification 13 gives "45.7" rather than "45.70".
TEST_P(BarHeightTextTest, WritesTheDefaultHeightInMillimetres) {
    EXPECT_EQ(barHeightText(GetParam().magnification), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Magnifications, BarHeightTextTest,
                         testing::Values(HeightTextCase{0, "18.28"}, HeightTextCase{3, "22.85"},
                                         HeightTextCase{11, "41.13"}, HeightTextCase{13, "45.7"}));

struct CustomHeightCase {
    const char* text;
    std::optional<int> units;
};

class CustomBarHeightTest : public testing::TestWithParam<CustomHeightCase> {};

// Millimetres become hundredths: "22.85" gives 2285. A third decimal is cut, not rounded, so
// "12.345" gives 1234. The limits 8 and 50 are inclusive; "", "." and values out of range give
// nullopt.
TEST_P(CustomBarHeightTest, AcceptsEightToFiftyMillimetres) {
    EXPECT_EQ(customBarHeightFromText(QString::fromLatin1(GetParam().text)), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, CustomBarHeightTest,
    testing::Values(CustomHeightCase{"8", 800}, CustomHeightCase{"50", 5000},
                    CustomHeightCase{"7.99", std::nullopt}, CustomHeightCase{"50.01", std::nullopt},
                    CustomHeightCase{"22.85", 2285}, CustomHeightCase{"41.13", 4113},
                    CustomHeightCase{"30", 3000}, CustomHeightCase{"12.345", 1234},
                    CustomHeightCase{"", std::nullopt}, CustomHeightCase{".", std::nullopt}));

// The system list keeps its order, and Arial is appended when it is absent.
TEST(FontListTest, AddsTheDefaultFacesTheSystemOnlySubstitutes) {
    const QStringList items =
        fontListItems({QStringLiteral("DejaVu Sans"), QStringLiteral("宋体")});
    EXPECT_EQ(items, (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("宋体"),
                                  QStringLiteral("Arial")}));
}

// Only the exact name "OCR-B 10 BT" is chosen; a similar name such as "OCR-B" falls back to Arial.
TEST(FontListTest, DigitFontIsOcrbWhenListedElseArial) {
    EXPECT_EQ(digitFontChoice({QStringLiteral("Arial"), QStringLiteral("OCR-B 10 BT")}),
              QStringLiteral("OCR-B 10 BT"));
    EXPECT_EQ(digitFontChoice({QStringLiteral("Arial"), QStringLiteral("OCR-B")}),
              QStringLiteral("Arial"));
}

}  // namespace
}  // namespace cm
