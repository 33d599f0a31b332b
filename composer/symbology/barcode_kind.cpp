/*
 * Finds a barcode kind by complete code length or by name. Each lookup scans the four kinds in
 * order and returns the first match or nothing.
 */
#include "composer/symbology/barcode_kind.h"

namespace cm {

std::optional<BarcodeKind> kindOfCodeLength(std::size_t length) {
    for (BarcodeKind kind : kKinds) {
        // The code lengths are 13, 8, 12 and 7, all distinct, so at most one kind matches; a
        // length of 6 matches none.
        if (static_cast<std::size_t>(kindInfo(kind).codeLength) == length) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<BarcodeKind> kindOfName(std::string_view name) {
    for (BarcodeKind kind : kKinds) {
        if (kindInfo(kind).name == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace cm
