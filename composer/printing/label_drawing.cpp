/*
 * Draws barcode labels onto a Surface, either into a preview page through an off-screen label
 * image or straight onto a printer. drawLabelElements walks a job's elements in order, writing
 * text elements and handing symbol elements to drawSymbol. drawSymbol looks up the code kind's
 * layout and magnification tables, writes digits and quiet-zone markers, then fills the bars as
 * merged rectangles. drawDecorations adds at most one of border, crop lines or crop points. Steps
 * share the surface's attribute block, so most of them reset it first.
 */
#include "composer/printing/label_drawing.h"

#include "composer/printing/label_tables.h"
#include "composer/rendering/magnification.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// Length of each crop-line arm in surface units, which are hundredths of a millimetre, as
// drawLabel's mm × 100 shows.
constexpr int kCropStroke = 300;  // 3 mm

// A plain cast, so fractions go toward zero: 12.9 gives 12 and -2.7 gives -2.
int trunc(double value) { return static_cast<int>(value); }

// Solid black pen of the thinnest width, white fill, black text, no text background, 宋体 9.
DrawAttributes& resetAttributes(Surface& surface, FillKind fill) {
    DrawAttributes& attributes = surface.attributes();
    attributes = DrawAttributes{};
    attributes.fillKind = fill;
    return attributes;
}

// position is 1-based; a position past the end gives an empty character, and nothing is drawn.
void writeCharacter(Surface& surface, double x, double y, const QString& code, int position) {
    const QString character = code.mid(position - 1, 1);
    if (!character.isEmpty()) {
        surface.writeText(trunc(x), trunc(y), character);
    }
}

// Modules inside any of the kind's guard ranges, with both ends included and counted from 0, get
// the extended height; all other modules get the normal height.
int barHeightAt(const LabelKind& kind, int module, int normalHeight, int extendedHeight) {
    for (int g = 0; g < kind.guardCount; ++g) {
        if (module >= kind.guards[g].first && module <= kind.guards[g].last) {
            return extendedHeight;
        }
    }
    return normalHeight;
}

// A run of dark modules of one height becomes one rectangle: the area the single modules cover,
// without seams between them on any device. Returns x after the last module.
float drawBars(Surface& surface, const LabelKind& kind, const std::string& modules, float x,
               float moduleWidth, float y1, int normalHeight, int extendedHeight, Rgb colour) {
    // Example: modules "0110" at width 2 starting at x=10 fill x 12 to 16 and return 18.
    const int count = static_cast<int>(modules.size());
    // Light modules only advance x. A dark run ends at a light module or where the bar height
    // changes, so guard bars become rectangles separate from their neighbours.
    for (int m = 0; m < count;) {
        if (modules[m] != '1') {
            x += moduleWidth;
            ++m;
            continue;
        }
        const int height = barHeightAt(kind, m, normalHeight, extendedHeight);
        const float left = x;
        while (m < count && modules[m] == '1' &&
               barHeightAt(kind, m, normalHeight, extendedHeight) == height) {
            x += moduleWidth;
            ++m;
        }
        surface.attributes().fillColour = colour;
        // Coordinates are truncated only at each rectangle's ends, while x keeps its fraction
        // across runs, so truncation does not accumulate.
        surface.fillRect(trunc(left), trunc(y1), trunc(x), trunc(y1 + height));
    }
    return x;
}

void drawDigits(Surface& surface, const LabelKind& kind, const LabelMagnification& size,
                float moduleWidth, const QString& code, const SymbolBox& box, float quietZone,
                int normalHeight, float digitRow) {
    // Digit firstChar+k is placed at module startModule+7k, one seven-module step per digit. Runs
    // flagged afterQuietZone are measured from where the bars start, the others from the box's
    // left edge.
    for (int r = 0; r < kind.digitRunCount; ++r) {
        const DigitRun& run = kind.digitRuns[r];
        const float base = run.afterQuietZone ? box.x1 + quietZone : box.x1;
        for (int k = 0; k < run.count; ++k) {
            writeCharacter(surface, base + moduleWidth * (run.startModule + 7 * k), digitRow, code,
                           run.firstChar + k);
        }
    }
    if (!kind.outerDigits) {
        return;
    }
    // Outer digits are 3 points smaller and sit half a module below the normal bars, one module
    // left of the box and six modules in from its right edge.
    surface.attributes().font.sizePt = size.digitFontSize - 3;
    const float outerRow = box.y1 + normalHeight + moduleWidth / 2;
    const float left = box.x1 - moduleWidth;
    // An outerLeftChar of 0 writes a fixed "0" instead of a character taken from the code.
    if (kind.outerLeftChar == 0) {
        surface.writeText(trunc(left), trunc(outerRow), QStringLiteral("0"));
    } else {
        writeCharacter(surface, left, outerRow, code, kind.outerLeftChar);
    }
    writeCharacter(surface, box.x2 - 6 * moduleWidth, outerRow, code, code.size());
}

void drawText(Surface& surface, const LabelElement& element, float dx, float dy) {
    DrawAttributes& attributes = resetAttributes(surface, FillKind::None);
    attributes.textColour = element.colour;
    attributes.textBackground = kNoColour;
    attributes.font.name = element.textFontName;
    attributes.font.sizePt = element.textFontSize;
    surface.writeText(trunc(element.first.x + dx), trunc(element.first.y + dy), element.text);
}

}  // namespace

void drawSymbol(Surface& surface, const LabelElement& symbol, const QString& code,
                const SymbolBox& box, LabelTarget target) {
    // magnificationIndex is 1-based into both magnification tables; a value out of range draws
    // nothing.
    if (symbol.magnificationIndex < 1 ||
        symbol.magnificationIndex > static_cast<int>(kLabelMagnifications.size())) {
        return;
    }
    const LabelKind& kind = kLabelKinds[static_cast<std::size_t>(symbol.codeKind)];
    const LabelMagnification& size = kLabelMagnifications[symbol.magnificationIndex - 1];
    const Magnification& magnification = kMagnifications[symbol.magnificationIndex - 1];
    const float moduleWidth = magnification.moduleWidth;
    const int barHeight = magnification.defaultBarHeight;

    DrawAttributes& attributes = resetAttributes(surface, FillKind::Solid);
    attributes.fillColour = kWhite;
    // When the box has a second corner, bar height is the box height less the symbol height not
    // taken by bars; a box 1500 high with symbolHeight 2500 and barHeight 2000 gives 1000. Both
    // corner values 0 select barHeight.
    const int normalHeight = box.x2 != 0 || box.y2 != 0
                                 ? trunc((box.y2 - box.y1) - (size.symbolHeight - barHeight))
                                 : barHeight;
    const int extendedHeight = trunc(normalHeight + 5 * moduleWidth);
    // The quiet zone is truncated to whole units before it serves as a float offset.
    const float quietZone = static_cast<float>(trunc(kind.quietZoneModules * moduleWidth));

    attributes.font.sizePt = size.digitFontSize;
    attributes.font.name = symbol.digitFontName;
    attributes.textColour = symbol.colour;

    if (symbol.showDigits) {
        // On the preview page the digits sit right under the bars; on a printer they move up one
        // module.
        const float digitRow = target == LabelTarget::PreviewPage
                                   ? box.y1 + normalHeight
                                   : box.y1 + normalHeight - moduleWidth;
        drawDigits(surface, kind, size, moduleWidth, code, box, quietZone, normalHeight, digitRow);
    }
    const float markerRow = box.y1 + normalHeight - moduleWidth;
    const bool markers = symbol.quietZoneMarkers;
    if (markers && kind.leftMarker) {
        surface.attributes().font.sizePt = size.digitFontSize - 1;
        surface.writeText(trunc(box.x1 - moduleWidth), trunc(markerRow), QStringLiteral("<"));
    }
    const float end = drawBars(surface, kind, encodeModules(symbol.codeKind, code.toStdString()),
                               box.x1 + quietZone, moduleWidth, box.y1, normalHeight,
                               extendedHeight, symbol.colour);
    if (markers && kind.rightMarker) {
        surface.writeText(trunc(end), trunc(markerRow), QStringLiteral(">"));
    }
    surface.attributes().textColour = kBlack;
    surface.attributes().font.name = QStringLiteral("宋体");
}

void drawLabelElements(Surface& surface, const PrintJob& job, int ordinal, float dx, float dy,
                       LabelTarget target) {
    for (const LabelElement& element : job.elements) {
        if (element.kind == LabelElementKind::Text) {
            drawText(surface, element, dx, dy);
        } else {
            // The code comes from the job and this label's ordinal. The box is the element's two
            // corners shifted by the label's offset.
            drawSymbol(surface, element, labelCode(job, ordinal),
                       {element.first.x + dx, element.first.y + dy, element.second.x + dx,
                        element.second.y + dy},
                       target);
        }
    }
}

// Measures one page pixel in surface units along each axis; each figure is truncated to whole
// units before any halving.
DecorationPen DecorationPen::preview(const Surface& page) {
    const auto p = static_cast<int>(page.pixelsToUnits(1, LengthAxis::Horizontal));
    const auto q = static_cast<int>(page.pixelsToUnits(1, LengthAxis::Vertical));
    return {p, p / 2.0, q / 2.0, p};
}

DecorationPen DecorationPen::printer(int pixelUnits) { return {pixelUnits, 0, 0, pixelUnits / 2}; }

void drawDecorations(Surface& surface, float x, float y, double width, double height,
                     const Decorations& decorations, bool forceOutline, const DecorationPen& pen) {
    // Only one decoration is drawn: a border or forced outline takes precedence over crop lines,
    // which take precedence over crop points.
    if (decorations.border || forceOutline) {
        resetAttributes(surface, FillKind::None).penWidth = pen.width;
        surface.rectangle(trunc(x), trunc(y), trunc(x + width), trunc(y + height));
    } else if (decorations.cropLines) {
        resetAttributes(surface, FillKind::None).penWidth = pen.width;
        // Crop-line corners are moved by the pen's shifts; borders and points are not.
        const double left = x - pen.shiftX;
        const double top = y - pen.shiftY;
        const double right = x + width - pen.shiftX;
        const double bottom = y + height - pen.shiftY;
        struct Corner {
            double x, y;
            int down, across;  // directions into the label
        };
        const Corner corners[] = {
            {left, top, 1, 1}, {left, bottom, -1, 1}, {right, top, 1, -1}, {right, bottom, -1, -1}};
        // Each corner gets two arms of kCropStroke running into the label along its edges; the
        // top-left corner, for example, runs down and to the right.
        for (const Corner& c : corners) {
            surface.line(trunc(c.x), trunc(c.y), trunc(c.x), trunc(c.y + c.down * kCropStroke));
            surface.line(trunc(c.x), trunc(c.y), trunc(c.x + c.across * kCropStroke), trunc(c.y));
        }
    } else if (decorations.cropPoints) {
        DrawAttributes& attributes = resetAttributes(surface, FillKind::Solid);
        attributes.penKind = PenKind::None;
        attributes.fillColour = kBlack;
        const int r = pen.pointRadius;
        const double xs[] = {x, x, x + width, x + width};
        const double ys[] = {y, y + height, y, y + height};
        for (int i = 0; i < 4; ++i) {
            // Each point is a filled black circle of radius r, centred on a label corner and drawn
            // without an outline.
            surface.ellipse(trunc(xs[i] - r), trunc(ys[i] - r), trunc(xs[i] + r), trunc(ys[i] + r));
        }
    }
}

void drawLabel(LabelPreviewSurfaces& canvas, const PrintJob& job, int ordinal, float x, float y,
               const Decorations& decorations) {
    const double width = double(job.labelWidthMm) * 100;
    const double height = double(job.labelHeightMm) * 100;
    // At least one pixel each way, so even a tiny label still gets an image.
    const int widthPixels = std::max(
        1, canvas.label.unitsToPixels(static_cast<long long>(width), LengthAxis::Horizontal));
    const int heightPixels = std::max(
        1, canvas.label.unitsToPixels(static_cast<long long>(height), LengthAxis::Vertical));
    // The label image is reallocated only when its size changes, but it is cleared for every
    // label.
    if (canvas.label.image().width() != widthPixels ||
        canvas.label.image().height() != heightPixels) {
        canvas.label.resize(widthPixels, heightPixels);
    }
    canvas.label.clear();
    // Quick preview skips the elements and instead forces an outline around the empty label.
    if (!canvas.quickPreview) {
        drawLabelElements(canvas.label, job, ordinal, 0, 0, LabelTarget::PreviewPage);
    }
    canvas.page.drawPicture(canvas.label.image(), trunc(x), trunc(y), trunc(width), trunc(height));
    drawDecorations(canvas.page, x, y, width, height, decorations, canvas.quickPreview,
                    DecorationPen::preview(canvas.page));
}

bool drawLabel(PrintTarget& printer, const PrintJob& job, int ordinal, float x, float y,
               const Decorations& decorations, int pixelUnits) {
    // A cancelled job draws nothing and reports false.
    if (printer.jobCancelled()) {
        return false;
    }
    // Printer output draws the elements directly at the label's offset, with no intermediate
    // image.
    drawLabelElements(printer.surface(), job, ordinal, x, y, LabelTarget::Printer);
    drawDecorations(printer.surface(), x, y, double(job.labelWidthMm) * 100,
                    double(job.labelHeightMm) * 100, decorations, false,
                    DecorationPen::printer(pixelUnits));
    return true;
}

}  // namespace cm
