#pragma once
// The check digit as the windows show it, from the digits as typed.

#include <QString>

#include "composer/symbology/barcode_kind.h"

namespace cm {

// One digit when the typed text has exactly the kind's number of digits, else empty.
QString checkDigitCaption(BarcodeKind kind, const QString& typed);

}  // namespace cm
