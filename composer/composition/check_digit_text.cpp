#include "composer/composition/check_digit_text.h"

#include "composer/symbology/barcode_kind.h"

namespace cm {

QString checkDigitCaption(BarcodeKind kind, const QString& typed) {
    if (typed.size() != kindInfo(kind).typedDigits) {
        return {};
    }
    // One byte per character, so a character that is no digit counts once, as 0, in its place.
    return QString::number(checkDigit(kind, typed.toLatin1().toStdString()));
}

}  // namespace cm
