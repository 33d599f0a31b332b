#include "composer/symbology/barcode_kind.h"

namespace cm {

std::optional<int> kindOfCodeLength(std::size_t length) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (static_cast<std::size_t>(kBarcodeKinds[kind].codeLength) == length) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<int> kindOfName(std::string_view name) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kBarcodeKinds[kind].name == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace cm
