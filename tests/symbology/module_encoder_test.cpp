#include <gtest/gtest.h>

#include <string>

#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

// Expected strings are spelt out from the published EAN/UPC number sets (A, B, C) and parity
// tables, one digit per piece, so they do not depend on our own tables.
struct ModuleCase {
    BarcodeKind kind;
    std::string_view code;
    std::string expected;
};

const ModuleCase kModuleCases[] = {
    // 6 selects A B B B A A for the left half.
    {BarcodeKind::Ean13, "6901234567892",
     std::string("101") + "0001011" /*9A*/ + "0100111" /*0B*/ + "0110011" /*1B*/ +
         "0011011" /*2B*/ + "0111101" /*3A*/ + "0100011" /*4A*/ + "01010" + "1001110" /*5C*/ +
         "1010000" /*6C*/ + "1000100" /*7C*/ + "1001000" /*8C*/ + "1110100" /*9C*/ +
         "1101100" /*2C*/ + "101"},
    {BarcodeKind::Ean8, "69012341",
     std::string("101") + "0101111" /*6A*/ + "0001011" /*9A*/ + "0001101" /*0A*/ +
         "0011001" /*1A*/ + "01010" + "1101100" /*2C*/ + "1000010" /*3C*/ + "1011100" /*4C*/ +
         "1100110" /*1C*/ + "101"},
    {BarcodeKind::UpcA, "036000291452",
     std::string("101") + "0001101" /*0A*/ + "0111101" /*3A*/ + "0101111" /*6A*/ +
         "0001101" /*0A*/ + "0001101" /*0A*/ + "0001101" /*0A*/ + "01010" + "1101100" /*2C*/ +
         "1110100" /*9C*/ + "1100110" /*1C*/ + "1011100" /*4C*/ + "1001110" /*5C*/ +
         "1101100" /*2C*/ + "101"},
    // Check digit 5 selects B A A B B A.
    {BarcodeKind::UpcE, "1234565",
     std::string("101") + "0110011" /*1B*/ + "0010011" /*2A*/ + "0111101" /*3A*/ +
         "0011101" /*4B*/ + "0111001" /*5B*/ + "0101111" /*6A*/ + "010101"},
    // Check digit 0 selects B B B A A A.
    {BarcodeKind::UpcE, "1000450",
     std::string("101") + "0110011" /*1B*/ + "0100111" /*0B*/ + "0100111" /*0B*/ +
         "0001101" /*0A*/ + "0100011" /*4A*/ + "0110001" /*5A*/ + "010101"},
    // Non-digits count as 0: the same as 0000000000000.
    {BarcodeKind::Ean13, "x00000000000?",
     std::string("101") + "0001101" + "0001101" + "0001101" + "0001101" + "0001101" + "0001101" +
         "01010" + "1110010" + "1110010" + "1110010" + "1110010" + "1110010" + "1110010" + "101"},
};

TEST(EncodeModules, MatchesThePublishedTables) {
    for (const auto& c : kModuleCases) {
        EXPECT_EQ(encodeModules(c.kind, c.code), c.expected) << c.code;
    }
}

TEST(EncodeModules, EveryFirstAndCheckDigitGivesTheKindsLength) {
    // Code lengths and module counts of the published symbols: 13/95, 8/67, 12/95, 7/51.
    struct Case {
        BarcodeKind kind;
        std::size_t codeLength;
        std::size_t modules;
    };
    constexpr Case kCases[] = {{BarcodeKind::Ean13, 13, 95},
                               {BarcodeKind::Ean8, 8, 67},
                               {BarcodeKind::UpcA, 12, 95},
                               {BarcodeKind::UpcE, 7, 51}};
    for (const Case& c : kCases) {
        for (char d = '0'; d <= '9'; ++d) {
            std::string code(c.codeLength, '5');
            code.front() = d;
            code.back() = d;
            const std::string modules = encodeModules(c.kind, code);
            EXPECT_EQ(modules.size(), c.modules) << code;
            EXPECT_EQ(modules.find_first_not_of("01"), std::string::npos) << code;
        }
    }
}

}  // namespace
}  // namespace cm
