/*
 * Draws one symbol centred on the surface from the magnification and kind tables: guard bars,
 * digit bars, readable digits and quiet-zone markers, then returns the module width, font size,
 * bar height and box. The code string is padded first, so every bar and text lookup indexes a
 * complete set of characters. Each bar pattern goes through fillRuns, which fills runs of dark
 * modules. setOf picks each digit's number set, either fixed or from a parity table that the first
 * character or the check digit selects. The font size left on the surface depends on the kind's
 * fontLeftAt, and callers read that size afterwards.
 */
#include "composer/rendering/kind_symbol.h"

#include <string>

#include "composer/rendering/kind_layout.h"
#include "composer/symbology/digit_patterns.h"

namespace cm {

namespace {

// Truncates toward zero.
int toUnits(float value) { return static_cast<int>(value); }

struct Frame {
    float left;  // G
    float top;   // y0
    float moduleWidth;
    // y0 + H, where the ordinary digit bars end. extendedBottom is y0 + H + 5X, truncated, where
    // guards and extended digits end.
    float normalBottom;
    float extendedBottom;
};

// Fills each run of dark modules as one bar, so neighbouring modules never leave a seam. Edges
// stay exact until the surface rounds them to its pixels.
void fillRuns(Surface& surface, const Frame& frame, float x, std::string_view pattern,
              float bottom) {
    // The pattern "01010" placed at x fills one-module bars at modules 1 and 3. Any character
    // other than '1' is a space.
    std::size_t m = 0;
    while (m < pattern.size()) {
        if (pattern[m] != '1') {
            ++m;
            continue;
        }
        const std::size_t start = m;
        while (m < pattern.size() && pattern[m] == '1') {
            ++m;
        }
        surface.fillBar(x + static_cast<float>(start) * frame.moduleWidth, frame.top,
                        x + static_cast<float>(m) * frame.moduleWidth, bottom);
    }
}

int setOf(const DigitPlacement& digit, const std::string& code) {
    // The digit's place within its half: bar module 3 gives 0, 10 gives 1 and 38 gives 5. Only the
    // two parity cases use it.
    const auto parityIndex = static_cast<std::size_t>((digit.barModule - 3) / kDigitModules);
    switch (digit.set) {
        case SetSource::One:
            return 1;
        case SetSource::Three:
            return 3;
        case SetSource::FirstCharacterParity:
            // The first character of the code selects the parity row; this digit's place selects
            // the set within that row.
            return paritySet(kEan13Parity[static_cast<std::size_t>(digitValue(code[0]))],
                             parityIndex);
        case SetSource::CheckDigitParity:
            // The last character, the check digit, selects the parity row.
            return paritySet(kUpcEParity[static_cast<std::size_t>(digitValue(code.back()))],
                             parityIndex);
    }
    // Falls back to set 1 for a value outside the listed sources.
    return 1;
}

}  // namespace

KindSymbolMetrics drawKindSymbol(Surface& surface, const SymbolStyle& style) {
    const Magnification& mag = kMagnifications[static_cast<std::size_t>(style.magnificationIndex)];
    const KindLayout& layout = kKindLayouts[static_cast<std::size_t>(style.kind)];
    const float x = mag.moduleWidth;
    const int h = style.customBarHeight.value_or(mag.defaultBarHeight);
    // At magnification 1.00 with the default height: 2285 + 5 × 33 = 2450.
    const int e = toUnits(static_cast<float>(h) + 5 * x);

    // The first module starts on a whole pixel of a picture: every edge after it then rounds the
    // same way in every picture, and coarse pictures (two pixels a module) keep the width ratios
    // a scanner reads. The symbol moves by less than half a pixel.
    const auto g = static_cast<float>(surface.alignedToPixels(
        (surface.widthUnits() - mag.centringWidth[layout.widthColumn]) / 2.0));
    const float y0 =
        static_cast<float>(surface.heightUnits() - mag.centringHeight[layout.heightColumn]) / 2;
    const Frame frame{g, y0, x, y0 + static_cast<float>(h), y0 + static_cast<float>(e)};

    // Missing characters count as "0", as in the module strings.
    const int typed = kindInfo(style.kind).typedDigits;
    // With 7 typed digits, digits "123" and check digit "4", the text is "12300004". An empty
    // check digit gives a final "0".
    const QString text =
        style.digits.left(typed).leftJustified(typed, u'0') +
        (style.checkDigit.isEmpty() ? QStringLiteral("0") : style.checkDigit.left(1));
    // One byte per character, so each position in the code matches its position in the text.
    const std::string code = text.toLatin1().toStdString();

    surface.attributes().fillColour = style.colour;
    surface.attributes().fillKind = FillKind::Solid;
    for (const GuardPlacement& guard : layout.guards) {
        fillRuns(surface, frame, g + static_cast<float>(guard.module) * x, guard.pattern,
                 frame.extendedBottom);
    }
    for (const DigitPlacement& digit : layout.digits) {
        if (digit.barModule == kNoBars) {
            continue;
        }
        // character is 1-based; kNoBars digits were skipped above, so the implied zero never
        // reaches this index.
        const char c = code[static_cast<std::size_t>(digit.character - 1)];
        const int set = setOf(digit, code);
        fillRuns(surface, frame, g + static_cast<float>(digit.barModule) * x, digitPattern(c, set),
                 digit.extended ? frame.extendedBottom : frame.normalBottom);
    }

    const int outerSize = mag.digitFontSize - 3;
    const float digitRowY = frame.normalBottom + x / 2;
    const float outerRowY = frame.normalBottom + mag.outerOffset * x;
    auto write = [&](float module, TextRow row, const QString& text) {
        const bool outer = row == TextRow::Outer;
        surface.attributes().font.sizePt = outer ? outerSize : mag.digitFontSize;
        // The text's position is truncated to whole units, while bar edges stay fractional.
        surface.writeText(toUnits(g + module * x), toUnits(outer ? outerRowY : digitRowY), text);
    };
    if (style.showDigits) {
        for (const DigitPlacement& digit : layout.digits) {
            write(digit.textModule, digit.row,
                  digit.character == kImpliedZero ? QStringLiteral("0")
                                                  : text.mid(digit.character - 1, 1));
        }
    }
    if (style.quietZoneMarkers) {
        for (const MarkerPlacement& marker : layout.markers) {
            write(static_cast<float>(marker.module), TextRow::Outer,
                  QString::fromLatin1(marker.text.data(),
                                      static_cast<qsizetype>(marker.text.size())));
        }
    }
    // Leaves the size the caller relies on: S, or S − 3 for kinds whose fontLeftAt is the outer
    // row.
    surface.attributes().font.sizePt =
        layout.fontLeftAt == TextRow::Outer ? outerSize : mag.digitFontSize;

    KindSymbolMetrics metrics;
    metrics.moduleWidth = x;
    metrics.digitFontSize = mag.digitFontSize;
    metrics.barHeight = h;
    // The box runs 5X above the bars and 14X below their ordinary bottom. At 1.00 (X = 33) an
    // EAN-13 box spans from g − 495 to g + 3498, and from y0 − 165 to y0 + H + 462.
    metrics.box = {g + static_cast<float>(layout.boxLeft) * x, y0 - 5 * x,
                   g + static_cast<float>(layout.boxRight) * x,
                   y0 + static_cast<float>(h) + 14 * x};
    return metrics;
}

}  // namespace cm
