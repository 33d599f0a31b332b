#pragma once
// Numbers as a report reads them from its cells and writes its sums and formula values.

#include <QString>

namespace cm {

// A leading currency sign of a list price ("￥12.5", "$3") is skipped, so prices add up, and a
// number grouped in thousands ("1,234.50") reads whole; the rest reads as every number of the
// composer does.
double reportCellNumber(const QString& text);

// The cell text without a leading currency sign when a number follows it; else the text as is.
QString withoutCurrencySign(const QString& text);

// Rounded half away from zero to `decimals` places (-3 to 3; negative rounds to tens, hundreds,
// thousands), padded to exactly that many decimals, with "," between thousands when asked.
QString formatReportNumber(double value, int decimals, bool thousands);

}  // namespace cm
