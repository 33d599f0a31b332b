#pragma once
// Drawing one label of the job: its texts, its symbol from the module string and the chosen
// decorations, on the preview page or on the printer.

#include "composer/platform/drawing/surface.h"
#include "composer/printing/print_job.h"
#include "composer/printing/print_target.h"
#include "composer/platform/drawing/image_surface.h"

namespace cm {

// The two targets differ in the digit row, the decoration pen and the crop marks.
enum class LabelTarget { PreviewPage, Printer };

struct Decorations {
    bool border = false;
    bool cropLines = false;
    bool cropPoints = false;
};

// Symbol rectangle corners in units on the surface at hand.
struct SymbolBox {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

// The symbol of a barcode element bearing the given code; kinds outside 0..3 and
// magnification indexes outside 1..14 draw nothing.
void drawSymbol(Surface& surface, const LabelElement& symbol, const QString& code,
                const SymbolBox& box, LabelTarget target);

// Every element of the job for label ordinal n, offset by (dx, dy).
void drawLabelElements(Surface& surface, const PrintJob& job, int ordinal, float dx, float dy,
                       LabelTarget target);

// How the decorations look on a target; pixelUnits is one pixel of the preview page in units.
struct DecorationPen {
    int width;      // pen width, units
    double shiftX;  // crop line corners moved left and up by these
    double shiftY;
    int pointRadius;  // crop point radius, units
    static DecorationPen preview(const Surface& page);
    static DecorationPen printer(int pixelUnits);
};

// The first decoration that applies, around the label at (x, y) of width x height units.
// An outline is always drawn when forceOutline is set (the quick preview).
void drawDecorations(Surface& surface, float x, float y, double width, double height,
                     const Decorations& decorations, bool forceOutline, const DecorationPen& pen);

// The preview's page surface and label surface.
struct LabelPreviewSurfaces {
    ImageSurface& page;
    ImageSurface& label;
    bool quickPreview = false;
};

// Draws the label on the label surface, copies it onto the page at (x, y) and decorates it.
void drawLabel(LabelPreviewSurfaces& canvas, const PrintJob& job, int ordinal, float x, float y,
               const Decorations& decorations);
// Straight onto the printer's page; false, drawing nothing, once the job was cancelled.
bool drawLabel(PrintTarget& printer, const PrintJob& job, int ordinal, float x, float y,
               const Decorations& decorations, int pixelUnits);

}  // namespace cm
