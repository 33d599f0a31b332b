#pragma once
// The EAN/UPC number sets, guard patterns and parity tables, as the symbology defines them.
// Patterns are seven modules, "1" dark and "0" light.

#include <array>
#include <string_view>

namespace cm {

// Number sets 1 (A, odd parity), 2 (B, even parity) and 3 (C, right half), digits 0 to 9.
inline constexpr int kDigitSetCount = 3;
inline constexpr int kDigitModules = 7;
inline constexpr std::array<std::array<std::string_view, 10>, kDigitSetCount> kDigitSets{{
    {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011",
     "0110111", "0001011"},
    {"0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001",
     "0001001", "0010111"},
    {"1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100",
     "1001000", "1110100"},
}};

inline constexpr std::string_view kEdgeGuard = "101";
inline constexpr std::string_view kCentreGuard = "01010";
inline constexpr std::string_view kUpcEEndGuard = "010101";

// Set numbers (1 or 2) of the six left digits of EAN-13, chosen by the first digit.
inline constexpr std::array<std::string_view, 10> kEan13Parity{
    "111111", "112122", "112212", "112221", "121122",
    "122112", "122211", "121212", "121221", "122121"};

// Set numbers of the six UPC-E digits (number system 0), chosen by the check digit.
inline constexpr std::array<std::string_view, 10> kUpcEParity{
    "222111", "221211", "221121", "221112", "212211",
    "211221", "211122", "212121", "212112", "211212"};

// Digit value of a code character; anything that is not a digit counts as 0.
constexpr int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The seven-module pattern of a digit character in set 1, 2 or 3.
constexpr std::string_view digitPattern(char digit, int set) {
    return kDigitSets[static_cast<std::size_t>(set - 1)]
                     [static_cast<std::size_t>(digitValue(digit))];
}

// The set (1 or 2) that a parity row gives the digit at a zero-based position.
constexpr int paritySet(std::string_view row, std::size_t position) { return row[position] - '0'; }

}  // namespace cm
