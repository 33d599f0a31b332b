#pragma once
// The kinds as the windows name and prompt them; the symbology core knows no window texts.

#include <QString>

#include "composer/symbology/barcode_kind.h"

namespace cm {

// "EAN-13", "EAN-8", "UPC-A", "UPC-E": the kind lists' items and the library's kind field.
QString kindName(BarcodeKind kind);
// Caption of the single-code digit box.
QString compositionPrompt(BarcodeKind kind);
// Caption of the batch start-digit box.
QString batchPrompt(BarcodeKind kind);

}  // namespace cm
