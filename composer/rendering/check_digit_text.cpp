#include "composer/rendering/check_digit_text.h"

#include "composer/symbology/barcode_kind.h"

namespace cm {

QString checkDigitCaption(int kind, const QString& typed) {
    if (kind < 0 || kind >= kKindCount || typed.size() != kBarcodeKinds[kind].typedDigits) {
        return {};
    }
    // One byte per character, so a character that is no digit counts once, as 0, in its place.
    return QString::number(checkDigit(kind, typed.toLatin1().toStdString()));
}

}  // namespace cm
