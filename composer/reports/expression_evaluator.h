#pragma once
// Arithmetic over numbers exactly as a script engine would read and write them, without running
// anything: numeric literals and tokens as ECMAScript forms them, IEEE doubles, "+ - * /", signs
// and parentheses. Plain C++ so that a fuzzer can drive it alone.

#include <string>
#include <string_view>

namespace cm {

// The value written as ECMAScript writes a number ("0.30000000000000004", "1e+21", "Infinity"),
// or empty when the text is not such an expression (a name, a call, an unknown character,
// "++"/"--", a comment, two operands without an operator, nothing at all).
std::string evaluateExpression(std::u16string_view text);

}  // namespace cm
