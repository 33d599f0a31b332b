#include <string>

#include "composer/symbology/barcode_kind.h"
#include "composer/symbology/digit_patterns.h"

namespace cm {

namespace {

constexpr int kWeightedLength = 12;

// A UPC-E code is checked as the UPC-A code it stands for (number system 0): its last digit says
// where the other five go. "-" is a zero; "1".."6" are the typed digits.
constexpr std::array<std::string_view, 10> kUpcEExpansion{
    "-126----345", "-126----345", "-126----345", "-123-----45", "-1234-----5",
    "-12345----6", "-12345----6", "-12345----6", "-12345----6", "-12345----6"};

std::string expandUpcE(std::string_view typed) {
    auto at = [&](std::size_t index) { return index < typed.size() ? typed[index] : '0'; };
    std::string expanded;
    for (const char slot : kUpcEExpansion[static_cast<std::size_t>(digitValue(at(5)))]) {
        expanded += slot == '-' ? '0' : at(static_cast<std::size_t>(slot - '1'));
    }
    return expanded;
}

}  // namespace

int checkDigit(BarcodeKind kind, std::string_view typedDigits) {
    if (kind == BarcodeKind::UpcE) {
        return checkDigit(BarcodeKind::UpcA, expandUpcE(typedDigits));
    }
    // The other kinds are padded on the left with zeros to the twelve places of an EAN-13 code, so
    // one weighting (3 on even places, 1 on odd) serves all four.
    const int prefix = kWeightedLength - kindInfo(kind).typedDigits;
    int oddSum = 0;
    int evenSum = 0;
    for (int position = prefix + 1; position <= kWeightedLength; ++position) {
        const auto index = static_cast<std::size_t>(position - prefix - 1);
        const int value = index < typedDigits.size() ? digitValue(typedDigits[index]) : 0;
        (position % 2 == 0 ? evenSum : oddSum) += value;
    }
    const int r = (3 * evenSum + oddSum) % 10;
    return r == 0 ? 0 : 10 - r;
}

bool isStandardCode(std::string_view code, std::string_view kindName) {
    const auto kind = kindOfName(kindName);
    if (!kind) {
        return true;
    }
    const auto length = static_cast<std::size_t>(kindInfo(*kind).codeLength);
    if (code.size() != length) {
        return false;
    }
    const int expected = checkDigit(*kind, code.substr(0, length - 1));
    return code.back() == static_cast<char>('0' + expected);
}

}  // namespace cm
