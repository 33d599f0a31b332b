#include "composer/rendering/symbol_preview.h"

#include "composer/rendering/framed_symbol.h"

namespace cm {

void drawSymbolPicture(const SymbolStyle& style, ImageSurface& board, ImageSurface& picture,
                       SymbolLayout& layout) {
    board.clear();
    drawFramedSymbol(board, style, layout);
    const UnitRect& box = layout.box;
    const auto width = static_cast<long long>(box.right - box.left);
    const auto height = static_cast<long long>(box.bottom - box.top);
    picture.resize(picture.unitsToPixels(width, LengthAxis::Horizontal),
                   picture.unitsToPixels(height, LengthAxis::Vertical));
    picture.clear();
    board.copyRectTo(picture, static_cast<int>(box.left), static_cast<int>(box.top),
                     static_cast<int>(width), static_cast<int>(height));
    layout.picture = picture.takePicture();
}

std::optional<QString> drawSymbolPreview(const SymbolStyle& style, PreviewCanvas& canvas,
                                         SymbolLayout& layout, Dialogs& dialogs, QWidget* parent) {
    ImageSurface& visible = canvas.visible();
    ImageSurface& board = canvas.board();
    // The board covers the visible preview's area at its own resolution.
    board.resize(board.unitsToPixels(visible.widthUnits(), LengthAxis::Horizontal),
                 board.unitsToPixels(visible.heightUnits(), LengthAxis::Vertical));
    visible.clear();
    canvas.picture().clear();
    board.clear();

    layout.symbolShown = false;
    if (style.checkDigit.isEmpty()) {
        dialogs.message(parent, kMissingDigitsMessage, MessageIcon::Exclamation);
        return std::nullopt;
    }
    layout.symbolShown = true;
    drawSymbolPicture(style, board, canvas.picture(), layout);
    board.copyTo(visible);
    return printSizeText(layout.box);
}

}  // namespace cm
