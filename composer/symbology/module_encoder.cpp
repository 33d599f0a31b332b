/*
 * Turns a code into its module string by walking a list of segments for its kind. Each segment
 * adds either a guard pattern or a run of seven-module digit patterns. The number set of each
 * digit comes from the segment's parity rule. Characters past the end of the code are encoded as
 * "0", so a short code still gives the kind's full module count.
 */
#include <span>

#include "composer/symbology/barcode_kind.h"
#include "composer/symbology/digit_patterns.h"

namespace cm {

namespace {

// Where the number set of a run of characters comes from.
enum class Parity { SetOne, SetThree, ByFirstCharacter, ByCheckDigit };

// A guard pattern, or the characters first..last (1-based) of the code.
struct Segment {
    std::string_view guard;
    int first = 0;
    int last = 0;
    Parity parity = Parity::SetOne;
};

// EAN-13 encodes only characters 2..13, because the first character is carried by the sets of the
// left six digits. For example, a first digit of 4 picks row "121122", so character 2 uses set 1
// and character 3 uses set 2.
constexpr Segment kEan13Segments[] = {{kEdgeGuard},
                                      {{}, 2, 7, Parity::ByFirstCharacter},
                                      {kCentreGuard},
                                      {{}, 8, 13, Parity::SetThree},
                                      {kEdgeGuard}};
constexpr Segment kEan8Segments[] = {{kEdgeGuard},
                                     {{}, 1, 4, Parity::SetOne},
                                     {kCentreGuard},
                                     {{}, 5, 8, Parity::SetThree},
                                     {kEdgeGuard}};
constexpr Segment kUpcASegments[] = {{kEdgeGuard},
                                     {{}, 1, 6, Parity::SetOne},
                                     {kCentreGuard},
                                     {{}, 7, 12, Parity::SetThree},
                                     {kEdgeGuard}};
// UPC-E has no centre guard, and its six digits run straight into the six-module end guard: 3 + 42
// + 6 = 51 modules.
constexpr Segment kUpcESegments[] = {
    {kEdgeGuard}, {{}, 1, 6, Parity::ByCheckDigit}, {kUpcEEndGuard}};

// This table is indexed by the enumerator's value, so its order must match BarcodeKind.
constexpr std::array<std::span<const Segment>, kKindCount> kSegments{kEan13Segments, kEan8Segments,
                                                                     kUpcASegments, kUpcESegments};

// Character at a one-based position; a missing one counts as "0" like a non-digit.
char charAt(std::string_view code, int position) {
    const auto index = static_cast<std::size_t>(position - 1);
    return index < code.size() ? code[index] : '0';
}

int setOf(const Segment& segment, std::string_view code, int position, int codeLength) {
    // The index is zero-based within the segment: position 2 in the EAN-13 left half is index 0.
    const auto index = static_cast<std::size_t>(position - segment.first);
    switch (segment.parity) {
        case Parity::SetOne:
            return 1;
        case Parity::SetThree:
            return 3;
        case Parity::ByFirstCharacter:
            return paritySet(kEan13Parity[static_cast<std::size_t>(digitValue(charAt(code, 1)))],
                             index);
        case Parity::ByCheckDigit:
            // The UPC-E check digit is the last character, position 7, and it picks the parity
            // row. A check digit of 0 gives "222111", so the first three digits use set 2.
            return paritySet(
                kUpcEParity[static_cast<std::size_t>(digitValue(charAt(code, codeLength)))], index);
    }
    // Reached only for a value outside the four enumerators.
    return 1;
}

}  // namespace

std::string encodeModules(BarcodeKind kind, std::string_view code) {
    const BarcodeKindInfo& info = kindInfo(kind);
    std::string out;
    out.reserve(static_cast<std::size_t>(info.moduleCount));
    for (const Segment& segment : kSegments[static_cast<std::size_t>(kind)]) {
        out += segment.guard;
        // Guard-only segments have first 0, so the position > 0 test skips their digit loop.
        for (int position = segment.first; position > 0 && position <= segment.last; ++position) {
            out += digitPattern(charAt(code, position),
                                setOf(segment, code, position, info.codeLength));
        }
    }
    return out;
}

}  // namespace cm
