#pragma once
// Numbers read from and written as text, the one way the whole composer does it.

#include <QString>

namespace cm {

// Full-width forms (０-９, ．, －, letters, the ideographic space) become their ASCII twins.
QString foldFullWidth(const QString& text);

// The leading decimal number of the text after folding full-width characters ("12.5kg" is 12.5,
// " -3" is -3, "1e3" is 1000); a text that does not start with one reads 0.
double numberFromText(const QString& text);

// Toward zero, as every real-to-integer conversion of the composer; out of range saturates, NaN is
// 0.
long long truncToInteger(double value);

// Up to 13 significant digits, no trailing zeros and no trailing point: 22.85, 45.7, 3.
QString realToText(double value);

}  // namespace cm
