/*
 * Turns command-line text into checked kinds, digit strings and code lists, calling refuse with a
 * message that names what was expected whenever the text does not fit. Kind names are matched
 * after upper-casing, typed digits go through isStartDigits, and complete codes are checked for
 * length, for digits only and for a standard check digit. A code list holding several codes is
 * checked all at once, so a single refusal names the unprintable ones.
 */
#include "composer/cli/code_arguments.h"

#include <algorithm>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_check.h"
#include "composer/batch/code_list_file.h"
#include "composer/cli/cli_failure.h"
#include "composer/composition/kind_captions.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

QString kindNames() {
    QStringList names;
    for (const BarcodeKind kind : kKinds) {
        names.append(kindName(kind));
    }
    return names.join(QStringLiteral(", "));
}

// Compares against ASCII 0 to 9 only, so other Unicode digits such as full-width ones are
// rejected, unlike QChar::isDigit.
bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

BarcodeKind kindArgument(const QString& text) {
    // Upper-casing first is what lets any letter case, such as ean-13 or Upc-a, match.
    const std::optional<BarcodeKind> kind = kindOfName(text.toUpper().toStdString());
    if (!kind) {
        refuse(QStringLiteral("unknown kind %1; expected one of %2")
                   .arg(quotedCode(text), kindNames()));
    }
    return *kind;
}

QString typedDigitsArgument(BarcodeKind kind, const QString& text) {
    const int count = kindInfo(kind).typedDigits;
    if (!isStartDigits(kind, text)) {
        refuse(QStringLiteral("%1 takes %2 digits without the check digit, not %3")
                   .arg(kindName(kind))
                   .arg(count)
                   .arg(quotedCode(text)));
    }
    return text;
}

QString completeCodeArgument(BarcodeKind kind, const QString& text) {
    const int length = kindInfo(kind).codeLength;
    // Length and digits are checked first, so the check-digit step below only ever gets plain
    // digits of the right length.
    if (text.size() != length || !allDigits(text)) {
        refuse(QStringLiteral("a complete %1 code has %2 digits, not %3")
                   .arg(kindName(kind))
                   .arg(length)
                   .arg(quotedCode(text)));
    }
    if (!isStandardCode(text.toStdString(), kindInfo(kind).name)) {
        // The expected digit is recomputed from all but the last digit, for an EAN-13 its first
        // 12, so the message tells the user which final digit would make the code standard.
        const int expected = checkDigit(kind, text.left(length - 1).toStdString());
        refuse(QStringLiteral("%1 is not a standard %2 code: its check digit would be %3")
                   .arg(text, kindName(kind))
                   .arg(expected));
    }
    return text;
}

BarcodeKind kindOfCodeArgument(const QString& text) {
    // Only the length decides the kind here; the characters themselves are not looked at.
    const std::optional<BarcodeKind> kind = kindOfCodeLength(static_cast<std::size_t>(text.size()));
    if (!kind) {
        refuse(QStringLiteral("%1 is no complete code: EAN-13, EAN-8, UPC-A and UPC-E codes "
                              "have 13, 8, 12 and 7 digits")
                   .arg(quotedCode(text)));
    }
    return *kind;
}

QStringList codeListArgument(const QString& path) {
    const std::optional<QStringList> codes = readCodeListFile(path);
    if (!codes) {
        refuse(QStringLiteral("cannot read the code list file %1").arg(path));
    }
    // A readable but empty file is refused separately, so callers never get an empty list.
    if (codes->isEmpty()) {
        refuse(QStringLiteral("the code list file %1 holds no codes").arg(path));
    }
    return *codes;
}

QStringList completeCodesArgument(BarcodeKind kind, const QStringList& codes) {
    // A single code goes through completeCodeArgument, whose message gives the length or the
    // expected check digit; longer lists get one combined message instead.
    if (codes.size() == 1) return {completeCodeArgument(kind, codes.front())};
    const QStringList refused = unprintableCodes(kind, codes);
    if (!refused.isEmpty()) {
        refuse(QStringLiteral("%1 of %2 codes are no standard %3 codes, nothing done: %4")
                   .arg(refused.size())
                   .arg(codes.size())
                   .arg(kindName(kind), firstFewCodes(refused, QStringLiteral(", "))));
    }
    return codes;
}

}  // namespace cm
