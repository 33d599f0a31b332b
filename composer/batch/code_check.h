#pragma once
// Which codes of a list print as themselves: a symbol must never say another code than its digits.
// Rows read from a file are kept as they are; these tests keep them from the printer.

#include <QString>
#include <QStringList>

#include "composer/symbology/barcode_kind.h"

namespace cm {

// The kind's complete length, digits only, and its own check digit.
bool isPrintableCode(BarcodeKind kind, const QString& code);
// The codes that are not, in list order.
QStringList unprintableCodes(BarcodeKind kind, const QStringList& codes);
// A code quoted on one line: line breaks and tabs of a file's piece shown as \r, \n, \t, and a
// long piece cut.
QString quotedCode(const QString& code);
// The first few codes quoted and joined by the separator, "…" when there are more.
QString firstFewCodes(const QStringList& codes, const QString& separator);

}  // namespace cm
