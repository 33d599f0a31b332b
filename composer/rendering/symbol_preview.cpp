#include "composer/rendering/symbol_preview.h"

#include "composer/rendering/framed_symbol.h"
#include "composer/platform/drawing/image_surface.h"

namespace cm {

void drawSymbolPicture(const SymbolStyle& style, PreviewCanvas& canvas, SymbolLayout& layout) {
    ImageSurface& picture = canvas.picture();
    // The board covers the visible preview's area at the print resolution.
    const ImageSurface& visible = canvas.visible();
    const QSize board(picture.unitsToPixels(visible.widthUnits(), LengthAxis::Horizontal),
                      picture.unitsToPixels(visible.heightUnits(), LengthAxis::Vertical));
    // Drawn first without pixels to find the box, then again into the box's pixels alone.
    picture.setWindow(board, QRect());
    drawFramedSymbol(picture, style, layout);
    const UnitRect& box = layout.box;
    const auto width = static_cast<long long>(box.right - box.left);
    const auto height = static_cast<long long>(box.bottom - box.top);
    picture.setWindow(
        board,
        QRect(picture.unitsToPixels(static_cast<long long>(box.left), LengthAxis::Horizontal),
              picture.unitsToPixels(static_cast<long long>(box.top), LengthAxis::Vertical),
              picture.unitsToPixels(width, LengthAxis::Horizontal),
              picture.unitsToPixels(height, LengthAxis::Vertical)));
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
