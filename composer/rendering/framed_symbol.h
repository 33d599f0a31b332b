#pragma once
// The symbol with its top and bottom texts, as the picture holds it, and the layout that printing
// takes from it; the dotted outline and corner marks that frame it on the preview.

#include <QString>

#include "composer/platform/drawing/surface.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

inline constexpr Rgb kOutlineColour = 0xC0C0C0;
inline constexpr Rgb kCornerMarkColour = 0x808080;
inline constexpr int kCornerMarkLength = 300;

// Draws on the board and fills every field of the layout but `symbolShown` and `picture`. The
// frame is left to the preview: a picture holds the symbol alone.
void drawFramedSymbol(Surface& board, const SymbolStyle& style, SymbolLayout& layout);

// The dotted outline and the corner marks around the box.
void drawSymbolFrame(Surface& surface, const UnitRect& box);

// "打印尺寸: 39 mm * 29 mm": the box in whole millimetres, truncated.
QString printSizeText(const UnitRect& box);

}  // namespace cm
