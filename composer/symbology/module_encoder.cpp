#include "composer/symbology/barcode_kind.h"
#include "composer/symbology/digit_patterns.h"

namespace cm {

namespace {

// Character at a one-based position; a missing one counts as "0" like a non-digit.
char charAt(std::string_view code, int position) {
    const auto index = static_cast<std::size_t>(position - 1);
    return index < code.size() ? code[index] : '0';
}

// Characters first..last, each in the set that the parity row gives (or in `fixedSet`).
void appendDigits(std::string& out, std::string_view code, int first, int last,
                  std::string_view parityRow, int fixedSet = 0) {
    for (int position = first; position <= last; ++position) {
        const int set = fixedSet != 0
                            ? fixedSet
                            : paritySet(parityRow, static_cast<std::size_t>(position - first));
        out += digitPattern(charAt(code, position), set);
    }
}

}  // namespace

std::string encodeModules(int kind, std::string_view code) {
    if (kind < 0 || kind >= kKindCount) {
        return {};
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(kBarcodeKinds[kind].moduleCount));
    out += kEdgeGuard;
    switch (kind) {
        case kEan13:
            appendDigits(out, code, 2, 7, kEan13Parity[digitValue(charAt(code, 1))]);
            out += kCentreGuard;
            appendDigits(out, code, 8, 13, {}, 3);
            out += kEdgeGuard;
            break;
        case kEan8:
            appendDigits(out, code, 1, 4, {}, 1);
            out += kCentreGuard;
            appendDigits(out, code, 5, 8, {}, 3);
            out += kEdgeGuard;
            break;
        case kUpcA:
            appendDigits(out, code, 1, 6, {}, 1);
            out += kCentreGuard;
            appendDigits(out, code, 7, 12, {}, 3);
            out += kEdgeGuard;
            break;
        case kUpcE:
            appendDigits(out, code, 1, 6, kUpcEParity[digitValue(charAt(code, 7))]);
            out += kUpcEEndGuard;
            break;
    }
    return out;
}

}  // namespace cm
