#include "composer/rendering/symbol_preview.h"

#include "composer/platform/drawing/image_surface.h"
#include "composer/rendering/framed_symbol.h"

namespace cm {

namespace {

// The pixels of the box on the picture's board.
QRect boxPixels(const ImageSurface& picture, const UnitRect& box) {
    const auto width = static_cast<long long>(box.right - box.left);
    const auto height = static_cast<long long>(box.bottom - box.top);
    return QRect(picture.unitsToPixels(static_cast<long long>(box.left), LengthAxis::Horizontal),
                 picture.unitsToPixels(static_cast<long long>(box.top), LengthAxis::Vertical),
                 picture.unitsToPixels(width, LengthAxis::Horizontal),
                 picture.unitsToPixels(height, LengthAxis::Vertical));
}

}  // namespace

void drawSymbolPicture(const SymbolStyle& style, PreviewCanvas& canvas, SymbolLayout& layout) {
    ImageSurface& picture = canvas.picture();
    // The board covers the visible preview's area at the print resolution.
    const ImageSurface& visible = canvas.visible();
    const QSize board(picture.unitsToPixels(visible.widthUnits(), LengthAxis::Horizontal),
                      picture.unitsToPixels(visible.heightUnits(), LengthAxis::Vertical));
    // Codes of one run share their box: the last box is tried first, and kept when the drawing
    // finds the same box again.
    if (layout.symbolShown) {
        const QRect guess = boxPixels(picture, layout.box);
        if (!guess.isEmpty()) {
            picture.setWindow(board, guess);
            drawFramedSymbol(picture, style, layout);
            if (boxPixels(picture, layout.box) == guess) {
                layout.picture = picture.takePicture();
                return;
            }
        }
    }
    // Drawn first without pixels to find the box, then again into the box's pixels alone.
    picture.setWindow(board, QRect());
    drawFramedSymbol(picture, style, layout);
    picture.setWindow(board, boxPixels(picture, layout.box));
    drawFramedSymbol(picture, style, layout);
    layout.picture = picture.takePicture();
}

std::optional<QString> drawSymbolPreview(const SymbolStyle& style, PreviewCanvas& canvas,
                                         SymbolLayout& layout, Dialogs& dialogs, QWidget* parent) {
    canvas.visible().clear();
    canvas.picture().clear();
    layout.symbolShown = false;
    if (style.checkDigit.isEmpty()) {
        dialogs.message(parent, kMissingDigitsMessage, MessageIcon::Exclamation);
        return std::nullopt;
    }
    layout.symbolShown = true;
    drawSymbolPicture(style, canvas, layout);
    canvas.picture().copyTo(canvas.visible());
    // The frame is the preview's, not the picture's: drawn at the screen's own resolution.
    drawSymbolFrame(canvas.visible(), layout.box);
    return printSizeText(layout.box);
}

}  // namespace cm
