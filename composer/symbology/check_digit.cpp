#include "composer/symbology/barcode_kind.h"
#include "composer/symbology/digit_patterns.h"

namespace cm {

namespace {

constexpr int kWeightedLength = 12;

bool validKind(int kind) { return kind >= 0 && kind < kKindCount; }

}  // namespace

int checkDigit(int kind, std::string_view typedDigits) {
    if (!validKind(kind)) {
        return -1;
    }
    // Every kind is padded on the left with zeros to the twelve places of an EAN-13 code, so one
    // weighting (3 on even places, 1 on odd) serves all four.
    const int prefix = kWeightedLength - kBarcodeKinds[kind].typedDigits;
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
    const auto length = static_cast<std::size_t>(kBarcodeKinds[*kind].codeLength);
    if (code.size() != length) {
        return false;
    }
    const int expected = checkDigit(*kind, code.substr(0, length - 1));
    return code.back() == static_cast<char>('0' + expected);
}

}  // namespace cm
