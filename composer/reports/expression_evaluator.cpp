/*
 * Evaluates arithmetic text in two passes: tokenize turns UTF-16 text into number and operator
 * tokens and refuses anything outside those forms at once, then Parser reads the tokens by
 * recursive descent and computes doubles as it goes. numericLiteral collects each literal as ASCII
 * and hands it to double-conversion's StringToDoubleConverter with hex, octal or decimal flags.
 * evaluateExpression joins the passes and writes the value in the library's shortest ECMAScript
 * form; a failure in either pass gives an empty string.
 */
#include "composer/reports/expression_evaluator.h"

#include <double-conversion/double-conversion.h>

#include <optional>
#include <vector>

namespace cm {

namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringBuilder;
using double_conversion::StringToDoubleConverter;

// Deeper nesting than any formula a person writes; it keeps the recursion off the stack's end.
constexpr int kMaxDepth = 200;

// isBlank also takes these through its default branch, so a formula may run over several lines.
bool isLineTerminator(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// ECMAScript white space: the listed controls and every space separator.
bool isBlank(char16_t c) {
    switch (c) {
        case u'\t':
        case u'\v':
        case u'\f':
        case u' ':
        case u'\u00A0':
        case u'\uFEFF':
        case u'\u1680':
        case u'\u202F':
        case u'\u205F':
        case u'\u3000':
            return true;
        default:
            // U+2000 to U+200A are the remaining space separators, taken as one range.
            return (c >= u'\u2000' && c <= u'\u200A') || isLineTerminator(c);
    }
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// What may not follow a numeric literal: a digit or anything that could start a name.
bool continuesLiteral(char16_t c) {
    // Any non-ASCII character that is not blank counts, so a literal that runs straight into a CJK
    // character fails instead of being split.
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'$' ||
           c == u'_' || c == u'\\' || (c >= 0x80 && !isBlank(c));
}

enum class TokenKind { Number, Plus, Minus, Times, Divide, Open, Close };

struct Token {
    TokenKind kind;
    double value = 0;
};

// Unparsable or empty text would give 0.0 and the count of characters used is ignored;
// numericLiteral only passes strings it has already matched to the literal's shape.
double toDouble(const std::string& literal, int flags) {
    const StringToDoubleConverter converter(flags, 0.0, 0.0, "Infinity", "NaN");
    int used = 0;
    return converter.StringToDouble(literal.c_str(), static_cast<int>(literal.size()), &used);
}

// One numeric literal at `at`: decimal, hexadecimal "0x…", or the legacy octal "017" that the
// classic script engines read (a leading zero with an 8 or 9 among its digits is decimal).
std::optional<Token> numericLiteral(std::u16string_view text, std::size_t& at) {
    // `at` is moved past what was read; on failure tokenize gives up on the whole text, so the
    // position no longer matters. `start` lets the octal branch rewind.
    const std::size_t start = at;
    std::string ascii;
    // Every accepted character is an ASCII digit or letter, so narrowing it to char loses nothing.
    auto take = [&](auto accept) {
        while (at < text.size() && accept(text[at])) {
            ascii.push_back(static_cast<char>(text[at]));
            ++at;
        }
    };
    if (text[at] == u'0' && at + 1 < text.size() &&
        (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        ascii = "0x";
        at += 2;
        take(isHexDigit);
        // No hex digit after the prefix: "0x" alone or "0xg" is not a literal.
        if (ascii.size() == 2) {
            return std::nullopt;
        }
        if (at < text.size() && continuesLiteral(text[at])) {
            return std::nullopt;
        }
        // With ALLOW_HEX the converter reads the "0x" prefix itself, so "0x1F" gives 31.
        return Token{TokenKind::Number, toDouble(ascii, StringToDoubleConverter::ALLOW_HEX)};
    }
    // A zero followed by another digit: all digits are read first to choose the base, so "017" is
    // octal 15 while "019" falls through to decimal 19.
    if (text[at] == u'0' && at + 1 < text.size() && isDigit(text[at + 1])) {
        take(isDigit);
        const bool octal = ascii.find_first_of("89") == std::string::npos;
        if (octal) {
            if (at < text.size() && (continuesLiteral(text[at]) || text[at] == u'.')) {
                // "07.5" is a literal followed by another; "07e1" runs into a name.
                if (text[at] != u'.') {
                    return std::nullopt;
                }
            }
            return Token{TokenKind::Number, toDouble(ascii, StringToDoubleConverter::ALLOW_OCTALS)};
        }
        // Back to the first digit so the decimal path can also take a fraction and an exponent:
        // "019.5" gives 19.5.
        at = start;
        ascii.clear();
    }
    take(isDigit);
    const bool integerPart = !ascii.empty();
    // "5." with no digits after the point is still 5; a point needs digits on at least one side.
    if (at < text.size() && text[at] == u'.') {
        ascii.push_back('.');
        ++at;
        const std::size_t before = ascii.size();
        take(isDigit);
        if (!integerPart && ascii.size() == before) {
            return std::nullopt;
        }
    }
    // An exponent needs at least one digit after its optional sign: "1e" and "1e+" fail, "1e+21"
    // is 1e21.
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ascii.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            ascii.push_back(static_cast<char>(text[at]));
            ++at;
        }
        const std::size_t before = ascii.size();
        take(isDigit);
        if (ascii.size() == before) {
            return std::nullopt;
        }
    }
    // "3px" or "2_" is not a number followed by a name; the whole text fails.
    if (at < text.size() && continuesLiteral(text[at])) {
        return std::nullopt;
    }
    return Token{TokenKind::Number, toDouble(ascii, StringToDoubleConverter::NO_FLAGS)};
}

// Blank-only text gives an empty vector, which evaluateExpression treats as no expression.
std::optional<std::vector<Token>> tokenize(std::u16string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char16_t c = text[at];
        if (isBlank(c)) {
            ++at;
            continue;
        }
        // A point starts a number only when a digit follows, so ".5" is 0.5 while a lone "." fails
        // as an unknown character.
        if (isDigit(c) || (c == u'.' && at + 1 < text.size() && isDigit(text[at + 1]))) {
            const auto number = numericLiteral(text, at);
            if (!number) {
                return std::nullopt;
            }
            tokens.push_back(*number);
            continue;
        }
        // The following character, or NUL at the end, detects the two-character tokens that must
        // be refused.
        const char16_t next = at + 1 < text.size() ? text[at + 1] : u'\0';
        switch (c) {
            case u'+':
            case u'-':
                // "++" and "--" are one token each, increment and decrement: never an operand.
                if (next == c) {
                    return std::nullopt;
                }
                tokens.push_back({c == u'+' ? TokenKind::Plus : TokenKind::Minus});
                break;
            case u'*':
                tokens.push_back({TokenKind::Times});
                break;
            case u'/':
                // "//" and "/*" open comments; "*=" style and regular expressions never come here
                // as operands either.
                if (next == u'/' || next == u'*') {
                    return std::nullopt;
                }
                tokens.push_back({TokenKind::Divide});
                break;
            case u'(':
                tokens.push_back({TokenKind::Open});
                break;
            case u')':
                tokens.push_back({TokenKind::Close});
                break;
            default:
                return std::nullopt;
        }
        // "+=" and friends are assignment tokens, never part of an expression of numbers.
        if (next == u'=') {
            return std::nullopt;
        }
        // Only the single operator character is consumed; numbers moved `at` themselves and
        // skipped this step.
        ++at;
    }
    return tokens;
}

// Recursive descent that holds a reference to the tokens, so they must outlive it: level(…, true)
// sums products, level(…, false) multiplies unary operands, and unary takes signs, numbers and
// parentheses. The first failure returns nullopt up through every level.
class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    // Every token must be used: "2 3" parses 2, stops with a token left over, and fails.
    std::optional<double> whole() {
        const auto value = level(0, true);
        if (!value || at_ != tokens_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    bool accept(TokenKind kind) {
        if (at_ < tokens_.size() && tokens_[at_].kind == kind) {
            ++at_;
            return true;
        }
        return false;
    }

    // Additive terms of products, or products of unary operands, left to right.
    std::optional<double> level(int depth, bool additive) {
        auto operand = [&] { return additive ? level(depth, false) : unary(depth); };
        auto value = operand();
        // Left to right, each operator applies to the running value, so "8-2-1" is (8-2)-1 = 5.
        while (value && at_ < tokens_.size()) {
            const TokenKind op = tokens_[at_].kind;
            const bool ours = additive ? (op == TokenKind::Plus || op == TokenKind::Minus)
                                       : (op == TokenKind::Times || op == TokenKind::Divide);
            if (!ours) {
                break;
            }
            ++at_;
            const auto right = operand();
            if (!right) {
                return std::nullopt;
            }
            switch (op) {
                case TokenKind::Plus:
                    *value += *right;
                    break;
                case TokenKind::Minus:
                    *value -= *right;
                    break;
                case TokenKind::Times:
                    *value *= *right;
                    break;
                // Division follows IEEE: 1/0 is Infinity and 0/0 is NaN, and both are written out
                // as such.
                default:
                    *value /= *right;
                    break;
            }
        }
        return value;
    }

    std::optional<double> unary(int depth) {
        // Each sign and each parenthesis adds one level, so more than 200 nested "(" or "-" fail
        // instead of running the stack out.
        if (depth > kMaxDepth) {
            return std::nullopt;
        }
        if (accept(TokenKind::Plus)) {
            return unary(depth + 1);
        }
        if (accept(TokenKind::Minus)) {
            const auto value = unary(depth + 1);
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (at_ < tokens_.size() && tokens_[at_].kind == TokenKind::Number) {
            return tokens_[at_++].value;
        }
        // A parenthesis starts again at the sum level and must be closed: "(1+2" fails.
        if (accept(TokenKind::Open)) {
            const auto value = level(depth + 1, true);
            if (!value || !accept(TokenKind::Close)) {
                return std::nullopt;
            }
            return value;
        }
        return std::nullopt;
    }

    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
};

}  // namespace

std::string evaluateExpression(std::u16string_view text) {
    const auto tokens = tokenize(text);
    if (!tokens || tokens->empty()) {
        return {};
    }
    const auto value = Parser(*tokens).whole();
    if (!value) {
        return {};
    }
    // ToShortest needs far fewer than 64 characters, for example "0.30000000000000004" from
    // 0.1+0.2.
    char buffer[64];
    StringBuilder builder(buffer, sizeof buffer);
    DoubleToStringConverter::EcmaScriptConverter().ToShortest(*value, &builder);
    return builder.Finalize();
}

}  // namespace cm
