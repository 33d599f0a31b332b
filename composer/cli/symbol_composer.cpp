/*
 * Runs the main window's preview drawing without a window. The composer owns a PreviewCanvas sized
 * like the preview in device pixels; compose draws a style into it and fills layout_, and picture
 * returns the canvas image. The Canvas wrapper keeps PreviewCanvas behind a unique_ptr. With no
 * primary screen, the pixel ratio falls back to 1 and the logical resolution to 96.
 */
#include "composer/cli/symbol_composer.h"

#include <QGuiApplication>
#include <QScreen>

#include "composer/cli/cli_failure.h"
#include "composer/platform/system/digit_font.h"
#include "composer/platform/system/services.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_preview.h"

namespace cm {

namespace {

double primaryScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : screen->devicePixelRatio();
}

}  // namespace

int screenLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 96 : qRound(screen->logicalDotsPerInchX());
}

void prepareFonts(const QString& runFolder) {
    installFontSubstitutions();
    setUpDigitFont(runFolder, systemFontFolders());
}

struct SymbolComposer::Canvas {
    Canvas(int widthPixels, int heightPixels, double screenDpi, double printDpi)
        : preview(widthPixels, heightPixels, screenDpi, printDpi) {}
    PreviewCanvas preview;
};

SymbolComposer::SymbolComposer(double printDpi) {
    // As the main window makes its preview: in device pixels, so a scaled desktop keeps true size.
    const double ratio = primaryScreenPixelRatio();
    // Example: a primary screen with ratio 1.5 and 96 logical dpi multiplies both preview sides by
    // 1.5, truncated, and gives a screen resolution of 144.
    canvas_ = std::make_unique<Canvas>(static_cast<int>(kPreviewWidth * ratio),
                                       static_cast<int>(kPreviewHeight * ratio),
                                       screenLogicalDpi() * ratio, printDpi);
}

SymbolComposer::~SymbolComposer() = default;

const SymbolLayout& SymbolComposer::compose(const SymbolStyle& style) {
    // The picture the preview keeps, without the copy to a screen nobody looks at.
    if (style.checkDigit.isEmpty()) {
        refuse(kMissingDigitsMessage);
    }
    drawSymbolPicture(style, canvas_->preview, layout_);
    // layout_ is reused from one call to the next. drawSymbolPicture fills it, and this flag marks
    // that a symbol was drawn.
    layout_.symbolShown = true;
    return layout_;
}

const QImage& SymbolComposer::picture() const { return canvas_->preview.picture().image(); }

}  // namespace cm
