#pragma once
// The four retail code kinds, the check digit, the standard-code test and the module strings.
// Plain C++: texts are UTF-8.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cm {

// The position in every kind list is the enumerator's value.
enum class BarcodeKind { Ean13 = 0, Ean8 = 1, UpcA = 2, UpcE = 3 };

struct BarcodeKindInfo {
    std::string_view name;  // also what the library stores in its kind field
    int typedDigits;        // digits the user types
    int codeLength;         // typed digits + check digit
    bool markerOption;      // quiet-zone markers "< >" offered
    int moduleCount;        // length of the module string
};

inline constexpr int kKindCount = 4;
inline constexpr std::array<BarcodeKind, kKindCount> kKinds{BarcodeKind::Ean13, BarcodeKind::Ean8,
                                                            BarcodeKind::UpcA, BarcodeKind::UpcE};

inline constexpr std::array<BarcodeKindInfo, kKindCount> kBarcodeKinds{{
    {"EAN-13", 12, 13, true, 95},
    {"EAN-8", 7, 8, true, 67},
    {"UPC-A", 11, 12, false, 95},
    {"UPC-E", 6, 7, false, 51},
}};

constexpr int kindIndex(BarcodeKind kind) { return static_cast<int>(kind); }
constexpr const BarcodeKindInfo& kindInfo(BarcodeKind kind) {
    return kBarcodeKinds[static_cast<std::size_t>(kind)];
}
// The kind at a position of a kind list; none outside 0..3.
constexpr std::optional<BarcodeKind> kindAt(int index) {
    if (index < 0 || index >= kKindCount) {
        return std::nullopt;
    }
    return kKinds[static_cast<std::size_t>(index)];
}

// The kind whose complete code has this many characters.
std::optional<BarcodeKind> kindOfCodeLength(std::size_t length);
std::optional<BarcodeKind> kindOfName(std::string_view name);

// 0..9. Non-digits and missing characters count as 0.
int checkDigit(BarcodeKind kind, std::string_view typedDigits);
// True when the code has the kind's complete length and ends in its check digit; true for any
// name that is not one of the four kinds.
bool isStandardCode(std::string_view code, std::string_view kindName);
// "1" dark / "0" light, one character per module, guards included, quiet zones excluded.
std::string encodeModules(BarcodeKind kind, std::string_view code);

}  // namespace cm
