/*
 * Reads numbers from report cells and writes sums and formula values back as text.
 * reportCellNumber strips a leading currency sign through withoutCurrencySign, drops thousands
 * separators only from a correctly grouped number and hands the rest to numberFromText.
 * formatReportNumber rounds the magnitude to whole steps, then pads, splits and groups the
 * resulting digits as a string.
 */
#include "composer/reports/report_number.h"

#include <QRegularExpression>
#include <cmath>

#include "composer/platform/text/text_numbers.h"

namespace cm {

namespace {

// The fraction nudge that keeps 0.125 from rounding down through its binary form.
constexpr double kNudge = 1e-12;

QString groupThousands(const QString& digits) {
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes before each digit that starts a group of three counted from the right:
        // 1234567 becomes 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) {
            grouped.append(QLatin1Char(','));
        }
        grouped.append(digits[i]);
    }
    return grouped;
}

}  // namespace

QString withoutCurrencySign(const QString& text) {
    static const QRegularExpression price(
        QStringLiteral("^\\s*[￥¥$＄]\\s*(?=[+\\-－＋]?[0-9０-９.．])"));
    const QRegularExpressionMatch match = price.match(text);
    return match.hasMatch() ? text.mid(match.capturedLength()) : text;
}

double reportCellNumber(const QString& text) {
    // A value the report wrote with thousands separators reads whole, not up to its first ",".
    static const QRegularExpression grouped(
        QStringLiteral("^\\s*[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?\\s*$"));
    QString number = withoutCurrencySign(text);
    // Only groups of exactly three digits match, so "12,34" keeps its comma.
    if (grouped.match(number).hasMatch()) {
        number.remove(QLatin1Char(','));
    }
    return numberFromText(number);
}

QString formatReportNumber(double value, int decimals, bool thousands) {
    // Infinity and NaN print as zero.
    if (!std::isfinite(value)) {
        value = 0;
    }
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const double step = std::pow(10.0, -decimals);  // 0.01 for two decimals, 1000 for -3
    const double scaled = magnitude / step;
    // Example: 1234.5 at two decimals scales to 123450, which splits into 1234 and 50; 0.005
    // scales to 0.5, rounds to 1 and is padded to 001, giving 0.01.
    const double rounded = std::floor(scaled + 0.5 + kNudge);
    QString digits;
    if (decimals > 0) {
        digits = QString::number(rounded, 'f', 0);
        if (digits.size() <= decimals) {
            digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
        }
    } else {
        // For zero or negative decimals the count of steps is scaled back: 1234 at -2 rounds to 12
        // hundreds and prints as 1200.
        digits = QString::number(rounded * step, 'f', 0);
    }
    QString whole = decimals > 0 ? digits.left(digits.size() - decimals) : digits;
    const QString fraction = decimals > 0 ? digits.right(decimals) : QString();
    if (thousands) {
        whole = groupThousands(whole);
    }
    QString text = whole;
    if (!fraction.isEmpty()) {
        text += QLatin1Char('.') + fraction;
    }
    // A negative value that rounds to zero prints without a minus: -0.001 at two decimals gives
    // 0.00.
    return negative && rounded != 0 ? QLatin1Char('-') + text : text;
}

}  // namespace cm
