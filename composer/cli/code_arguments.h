#pragma once
// Kinds, typed digits, complete codes and code list files as a command line gives them; anything
// else is refused with a line that says what was expected.

#include <QString>
#include <QStringList>

#include "composer/symbology/barcode_kind.h"

namespace cm {

// "EAN-13", "EAN-8", "UPC-A", "UPC-E", in any letter case.
BarcodeKind kindArgument(const QString& text);
// Exactly the kind's number of typed digits.
QString typedDigitsArgument(BarcodeKind kind, const QString& text);
// A standard complete code of the kind: its digits and its check digit.
QString completeCodeArgument(BarcodeKind kind, const QString& text);
// The kind that a complete code's length names; refuses other lengths.
BarcodeKind kindOfCodeArgument(const QString& text);

// The codes of a code list file, read as the batch tab reads them; refuses an unreadable file
// and a file without codes. The codes are not checked here.
QStringList codeListArgument(const QString& path);
// Every code standard and of the kind; a refusal names the first few others and their count.
QStringList completeCodesArgument(BarcodeKind kind, const QStringList& codes);

}  // namespace cm
