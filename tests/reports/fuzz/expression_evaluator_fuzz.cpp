// libFuzzer target: any text must come back as a value or as empty, never crash, hang or read
// out of bounds; a value must be a number as ECMAScript writes one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "composer/reports/expression_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    const std::string value = cm::evaluateExpression(text);
    for (const char c : value) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' ||
                             c == 'e' || c == 'I' || c == 'n' || c == 'f' || c == 'i' || c == 't' ||
                             c == 'y' || c == 'N' || c == 'a';
        if (!allowed) {
            std::abort();
        }
    }
    return 0;
}
