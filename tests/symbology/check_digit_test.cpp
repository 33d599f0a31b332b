#include <gtest/gtest.h>

#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

struct CheckCase {
    BarcodeKind kind;
    std::string_view digits;
    int expected;
};

constexpr CheckCase kCheckCases[] = {
    {BarcodeKind::Ean13, "690123456789", 2},
    {BarcodeKind::Ean8, "6901234", 1},
    {BarcodeKind::UpcA, "03600029145", 2},
    {BarcodeKind::UpcE, "123456", 5},  // checked as UPC-A 01234500006
    {BarcodeKind::UpcE, "123450",
     5},  // as 01200000345: last digit 0, 1 or 2 moves it to the middle
    {BarcodeKind::UpcE, "123451", 4},  // as 01210000345
    {BarcodeKind::UpcE, "123452", 3},  // as 01220000345
    {BarcodeKind::UpcE, "123453", 1},  // as 01230000045
    {BarcodeKind::UpcE, "123454", 3},  // as 01234000005
    {BarcodeKind::UpcE, "425261", 4},  // a published UPC-E: 04252614
    {BarcodeKind::UpcE, "000000", 0},
    {BarcodeKind::Ean13, "000000000000", 0},  // r = 0 stays 0, never 10
    {BarcodeKind::Ean13, "400638133393", 1},  // a published EAN-13: 4006381333931
    {BarcodeKind::Ean8, "9638507", 4},        // a published EAN-8: 96385074
    {BarcodeKind::Ean13, "69012345678a", 9},  // a non-digit counts as 0, like "690123456780"
    {BarcodeKind::Ean13, "6901", 4},          // missing characters count as 0, like "690100000000"
};

TEST(CheckDigit, TableOfCases) {
    for (const auto& c : kCheckCases) {
        EXPECT_EQ(checkDigit(c.kind, c.digits), c.expected) << kindIndex(c.kind) << " " << c.digits;
    }
}

struct StandardCase {
    std::string_view code;
    std::string_view kind;
    bool expected;
};

constexpr StandardCase kStandardCases[] = {
    {"6901234567892", "EAN-13", true},
    {"6901234567893", "EAN-13", false},
    {"69012341", "EAN-8", true},
    {"036000291452", "UPC-A", true},
    {"1234565", "UPC-E", true},
    {"1234505", "UPC-E", true},
    {"1234503", "UPC-E", false},  // a check over the digits unexpanded is not the code's check
    {"1234564", "UPC-E", false},
    {"6901234567892", "EAN-8", false},  // right check digit, wrong length for the kind
    {"690123456789", "EAN-13", false},
    {"6901234567892", "", true},
    {"anything", "Code 39", true},
    {"69012345678a9", "EAN-13", true},  // characters before the check are not required to be digits
};

TEST(IsStandardCode, TableOfCases) {
    for (const auto& c : kStandardCases) {
        EXPECT_EQ(isStandardCode(c.code, c.kind), c.expected) << c.code << " " << c.kind;
    }
}

TEST(BarcodeKind, LengthNameAndListPositionIdentifyTheKind) {
    struct Case {
        std::size_t length;
        std::string_view name;
        int position;
        BarcodeKind kind;
    };
    constexpr Case kCases[] = {{13, "EAN-13", 0, BarcodeKind::Ean13},
                               {8, "EAN-8", 1, BarcodeKind::Ean8},
                               {12, "UPC-A", 2, BarcodeKind::UpcA},
                               {7, "UPC-E", 3, BarcodeKind::UpcE}};
    for (const Case& c : kCases) {
        EXPECT_EQ(kindOfCodeLength(c.length), c.kind) << c.name;
        EXPECT_EQ(kindOfName(c.name), c.kind) << c.name;
        EXPECT_EQ(kindAt(c.position), c.kind) << c.name;
    }
    EXPECT_EQ(kindOfCodeLength(11), std::nullopt);
    EXPECT_EQ(kindOfName("ean-13"), std::nullopt);
    EXPECT_EQ(kindAt(4), std::nullopt);
    EXPECT_EQ(kindAt(-1), std::nullopt);
}

}  // namespace
}  // namespace cm
