#pragma once
// One symbol of the style's kind, centred on a surface: guards, digit bars, readable digits and
// quiet-zone markers.

#include "composer/platform/drawing/surface.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

struct KindSymbolMetrics {
    float moduleWidth = 0;  // X
    int digitFontSize = 0;  // S
    int barHeight = 0;      // H
    UnitRect box;           // L, T, R, B on the surface
};

// The surface comes prepared with the digit font's name and the text colour; bars are filled in
// the style's colour. Afterwards the font has size S, or S − 3 for UPC-E.
KindSymbolMetrics drawKindSymbol(Surface& surface, const SymbolStyle& style);

}  // namespace cm
