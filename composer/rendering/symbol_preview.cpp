#include "composer/rendering/symbol_preview.h"

#include "composer/rendering/framed_symbol.h"
#include "composer/platform/drawing/image_surface.h"

namespace cm {

namespace {

// Resizing keeps the old pixels, which costs a full copy: skip it when the size is right.
void ensureSize(ImageSurface& surface, long long widthUnits, long long heightUnits) {
    const QSize size(surface.unitsToPixels(widthUnits, LengthAxis::Horizontal),
                     surface.unitsToPixels(heightUnits, LengthAxis::Vertical));
    if (surface.image().size() != size) {
        surface.resize(size.width(), size.height());
    }
}

}  // namespace

void drawSymbolPicture(const SymbolStyle& style, PreviewCanvas& canvas, SymbolLayout& layout) {
    ImageSurface& board = canvas.board();
    ImageSurface& picture = canvas.picture();
    // The board covers the visible preview's area at its own resolution.
    const ImageSurface& visible = canvas.visible();
    ensureSize(board, visible.widthUnits(), visible.heightUnits());
    board.clear();
    drawFramedSymbol(board, style, layout);

    const UnitRect& box = layout.box;
    const auto width = static_cast<long long>(box.right - box.left);
    const auto height = static_cast<long long>(box.bottom - box.top);
    ensureSize(picture, width, height);
    picture.clear();
    board.copyRectTo(picture, static_cast<int>(box.left), static_cast<int>(box.top),
                     static_cast<int>(width), static_cast<int>(height));
    layout.picture = picture.takePicture();
}

std::optional<QString> drawSymbolPreview(const SymbolStyle& style, PreviewCanvas& canvas,
                                         SymbolLayout& layout, Dialogs& dialogs, QWidget* parent) {
    canvas.visible().clear();
    canvas.board().clear();
    canvas.picture().clear();
    layout.symbolShown = false;
    if (style.checkDigit.isEmpty()) {
        dialogs.message(parent, kMissingDigitsMessage, MessageIcon::Exclamation);
        return std::nullopt;
    }
    layout.symbolShown = true;
    drawSymbolPicture(style, canvas, layout);
    canvas.board().copyTo(canvas.visible());
    // The board's one-pixel frame lines vanish when scaled down to the screen: draw them again
    // at the screen's own resolution.
    drawSymbolFrame(canvas.visible(), layout.box);
    return printSizeText(layout.box);
}

}  // namespace cm
