/*
 * Converts between numbers and text. foldFullWidth maps full-width forms to ASCII, and
 * numberFromText folds first, then reads the leading number. truncToInteger clamps reals into long
 * long, and realToText prints up to 13 significant digits.
 */
#include "composer/platform/text/text_numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>

namespace cm {

namespace {

constexpr char16_t kFullWidthFirst = u'\uFF01';
constexpr char16_t kFullWidthLast = u'\uFF5E';
// Subtracting this offset maps U+FF01..U+FF5E onto ASCII 0x21..0x7E; for example '１' (U+FF11)
// becomes '1' (U+0031).
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = u'\u3000';

}  // namespace

QString foldFullWidth(const QString& text) {
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        if (u >= kFullWidthFirst && u <= kFullWidthLast) {
            c = QChar(static_cast<char16_t>(u - kFullWidthOffset));
        } else if (u == kIdeographicSpace) {
            c = QLatin1Char(' ');
        }
    }
    return folded;
}

double numberFromText(const QString& text) {
    // Allows optional leading whitespace and a sign, then digits with an optional point or a bare
    // fraction, then an optional exponent; from "12.5kg" it captures "12.5".
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = leadingNumber.match(foldFullWidth(text));
    if (!match.hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // An exponent too large for a double, such as "1e999", fails one of these two checks and reads
    // 0.
    return ok && std::isfinite(value) ? value : 0;
}

long long truncToInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kHighest = 9.2233720368547748e18;  // the first double above the range
    if (value >= kHighest) {
        return std::numeric_limits<long long>::max();
    }
    if (value < -kHighest) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(std::trunc(value));
}

QString realToText(double value) {
    // Zero prints as "0", so -0 also gives no sign; infinities and NaN keep Qt's own spelling.
    if (value == 0 || !std::isfinite(value)) {
        return std::isfinite(value) ? QStringLiteral("0") : QString::number(value);
    }
    // %g rounds correctly to 13 significant digits and drops the trailing zeros itself.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return QString::fromLatin1(buffer);
}

}  // namespace cm
