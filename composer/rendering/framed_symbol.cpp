/*
 * Draws one symbol through drawKindSymbol, then adds the style's optional top and bottom texts
 * centred over it, widening the box when a text is wider, and fills the SymbolLayout from the
 * result. lowestSymbolInk repeats the symbol's text rows at the same sizes to find how low their
 * ink reaches, so that the bottom text can be moved clear of the digits. The symbol rectangle and
 * text anchors are first worked out against the symbol's own box and only at the end made relative
 * to the final box's top-left corner. drawSymbolFrame and printSizeText only read a finished box.
 */
#include "composer/rendering/framed_symbol.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "composer/rendering/kind_layout.h"
#include "composer/rendering/kind_symbol.h"

namespace cm {

namespace {

// The character whose height places the symbol rectangle's top and bottom.
const QString kMeasuringCharacter = QStringLiteral("容");
// Every character the rows under the bars may hold.
const QString kInkCharacters = QStringLiteral("0123456789<>");

// Truncates toward zero rather than rounding: 12.9 gives 12 and -0.5 gives 0.
int toUnits(double value) { return static_cast<int>(value); }

struct Box {
    double left, top, right, bottom;

    // A text at least as wide as the box widens it evenly on both sides.
    void widenFor(int textWidth) {
        const double width = right - left;
        if (textWidth >= width) {
            // Box width 3000 and text width 3200 give e = 100, so the box becomes exactly 3200
            // wide. A text exactly as wide as the box gives e = 0 and changes nothing.
            const double e = std::trunc((textWidth - width) / 2);
            left -= e;
            right += e;
        }
    }
    double centredX(int textWidth) const {
        // Half the spare room, truncated: a box 3200 wide and a text 3000 wide put the text 100
        // units in from the left edge.
        return left + std::trunc((right - left - textWidth) / 2);
    }
};

// The lowest ink of the texts under the bars: the digit row, and the outer row when anything is
// written there.
std::optional<double> lowestSymbolInk(Surface& board, const SymbolStyle& style,
                                      const KindSymbolMetrics& symbol) {
    const KindLayout& kind = kKindLayouts[static_cast<std::size_t>(style.kind)];
    const Magnification& mag = kMagnifications[static_cast<std::size_t>(style.magnificationIndex)];
    const double x = symbol.moduleWidth;
    // The box top is y0 − 5X, so this is y0 + H, the bottom of the ordinary digit bars.
    const double barsBottom = symbol.box.top + 5 * x + symbol.barHeight;
    // The outer row holds ink when markers are drawn, or when digits are shown and any digit sits
    // in that row.
    bool outer = style.quietZoneMarkers && !kind.markers.empty();
    for (const DigitPlacement& digit : kind.digits) {
        outer = outer || (style.showDigits && digit.row == TextRow::Outer);
    }
    FontSpec& font = board.attributes().font;
    // The size is restored at the end because textInk measures at the current size, and
    // drawFramedSymbol reads the size afterwards as the text size.
    const double kept = font.sizePt;
    std::optional<double> lowest;
    if (style.showDigits) {
        font.sizePt = symbol.digitFontSize;
        // Measured with every character a row may hold, so the depth does not depend on which
        // digits the code has.
        lowest = toUnits(barsBottom + x / 2) + board.textInk(kInkCharacters).bottom;
    }
    if (outer) {
        font.sizePt = symbol.digitFontSize - 3;
        const double bottom =
            toUnits(barsBottom + mag.outerOffset * x) + board.textInk(kInkCharacters).bottom;
        // With digits hidden there is no digit row yet, so value_or makes the outer row's bottom
        // the only candidate.
        lowest = std::max(lowest.value_or(bottom), bottom);
    }
    font.sizePt = kept;
    return lowest;
}

}  // namespace

void drawSymbolFrame(Surface& board, const UnitRect& box) {
    auto& attributes = board.attributes();
    attributes.fillKind = FillKind::None;
    attributes.penColour = kOutlineColour;
    attributes.penKind = PenKind::Dotted;
    board.rectangle(toUnits(box.left), toUnits(box.top), toUnits(box.right), toUnits(box.bottom));

    attributes.penKind = PenKind::Solid;
    attributes.penColour = kCornerMarkColour;
    // Each corner gets two strokes of this length: one vertical stroke beyond the top or bottom
    // edge, and one horizontal stroke outward from the left or right edge.
    const double d = kCornerMarkLength;
    for (const double x : {box.left, box.right}) {
        const double outward = x == box.left ? -d : d;
        board.line(toUnits(x), toUnits(box.top - d), toUnits(x), toUnits(box.top));
        board.line(toUnits(x + outward), toUnits(box.top), toUnits(x), toUnits(box.top));
        board.line(toUnits(x), toUnits(box.bottom + d), toUnits(x), toUnits(box.bottom));
        board.line(toUnits(x + outward), toUnits(box.bottom), toUnits(x), toUnits(box.bottom));
    }
}

void drawFramedSymbol(Surface& board, const SymbolStyle& style, SymbolLayout& layout) {
    auto& attributes = board.attributes();
    attributes.font.name = style.digitFont;
    attributes.textColour = style.colour;
    attributes.fillKind = FillKind::Solid;
    const KindSymbolMetrics symbol = drawKindSymbol(board, style);
    const std::optional<double> symbolInk = lowestSymbolInk(board, style, symbol);

    const UnitRect& start = symbol.box;
    const Magnification& mag = kMagnifications[static_cast<std::size_t>(style.magnificationIndex)];
    const int nominalWidth =
        mag.nominalWidth[kKindLayouts[static_cast<std::size_t>(style.kind)].widthColumn];
    // Measured in the digit font at the size drawKindSymbol left behind.
    const int h = board.textHeight(kMeasuringCharacter);
    const double startWidth = start.right - start.left;
    UnitRect rect;
    // Centres the nominal width on the symbol's box. A box 4000 wide and a nominal width of 3729
    // give left 135 and right 3865.
    rect.left = std::trunc((startWidth - nominalWidth) / 2);
    rect.top = h / 2;
    rect.right = startWidth - rect.left;
    rect.bottom = (start.bottom - start.top) - h / 3;

    // Taken before the texts switch the font's name. Nothing below changes the size.
    const int textSize = static_cast<int>(attributes.font.sizePt);
    Box box{start.left, start.top, start.right, start.bottom};
    QPointF topAnchor;
    QPointF bottomAnchor;
    int topHeight = 0;
    if (!style.topText.isEmpty()) {
        attributes.font.name = style.textFont;
        const int d = board.textWidth(style.topText);
        topHeight = board.textHeight(style.topText);
        box.widenFor(d);
        // The box grows upward by the text's height. The rectangle moves down by the same amount
        // because it is measured from the box top.
        box.top -= topHeight;
        const double x = box.centredX(d);
        // These are integer divisions: a topHeight of 37 gives 18 − 9, so the text starts 9 units
        // below the new box top.
        const double y = box.top + topHeight / 2 - topHeight / 4;
        board.writeText(toUnits(x), toUnits(y), style.topText);
        rect.top += topHeight;
        rect.bottom += topHeight;
        topAnchor = {x, start.top - y - topHeight / 2};
    }
    if (!style.bottomText.isEmpty()) {
        attributes.font.name = style.textFont;
        const int d = board.textWidth(style.bottomText);
        const int bottomHeight = board.textHeight(style.bottomText);
        box.widenFor(d);
        const double x = box.centredX(d);
        // With a bottomHeight of 37 this is box.bottom − 18 + 9, that is 9 units above the box
        // bottom.
        double y = box.bottom - bottomHeight / 2 + bottomHeight / 4;
        // Faces whose ink reaches further than the line heights allow for would touch the
        // digits: the text then moves down just so far that half a module stays between them,
        // and the box grows with it.
        double lowered = 0;
        if (symbolInk) {
            const double inkTop = y + board.textInk(style.bottomText).top;
            // With the digits' ink ending at 5000, a module of 33 and the text's ink starting at
            // 4990, the text moves down by 26.5. Ink that already starts lower gives 0.
            lowered = std::max(0.0, *symbolInk + symbol.moduleWidth / 2 - inkTop);
            y += lowered;
        }
        board.writeText(toUnits(x), toUnits(y), style.bottomText);
        box.bottom += bottomHeight + lowered;
        // The final box top is start.top − topHeight, so this measures y from the final top.
        bottomAnchor = {x, y - start.top + topHeight};
    }

    // Everything the layout keeps is relative to the final box's top-left corner.
    if (!style.topText.isEmpty()) {
        topAnchor.rx() -= box.left;
    }
    if (!style.bottomText.isEmpty()) {
        bottomAnchor.rx() -= box.left;
    }
    // Shifts the rectangle by however far widenFor moved the left edge. A box widened by 100 on
    // each side moves the rectangle 100 units right.
    rect.left += start.left - box.left;
    rect.right += start.left - box.left;

    layout.magnificationIndex = style.magnificationIndex;
    layout.kind = style.kind;
    layout.moduleWidth = symbol.moduleWidth;
    layout.digitFontSize = symbol.digitFontSize;
    layout.barHeight = symbol.barHeight;
    layout.box = {box.left, box.top, box.right, box.bottom};
    layout.symbolRect = rect;
    layout.topTextAnchor = topAnchor;
    layout.bottomTextAnchor = bottomAnchor;
    layout.textFontSize = textSize;
}

QString printSizeText(const UnitRect& box) {
    return QStringLiteral("打印尺寸: %1 mm * %2 mm")
        .arg(toUnits((box.right - box.left) / 100))
        .arg(toUnits((box.bottom - box.top) / 100));
}

}  // namespace cm
