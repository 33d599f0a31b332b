#pragma once
// The symbol composed exactly as the main window composes it: the same preview canvas, the same
// preview drawing, the same picture.

#include <QImage>
#include <QString>
#include <memory>

#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

class SettingsStore;

// The logical resolution of a window on the primary screen, in whole dots per inch.
int screenLogicalDpi();

// The digit font laid out and registered as the program does at start-up, and the Windows faces
// mapped to their local twins.
void prepareFonts(const QString& runFolder);

class SymbolComposer {
public:
    // The preview is sized and resolved like the main window's on the primary screen.
    explicit SymbolComposer(double printDpi);
    ~SymbolComposer();
    SymbolComposer(const SymbolComposer&) = delete;
    SymbolComposer& operator=(const SymbolComposer&) = delete;

    // Draws the style's symbol; refuses a style the preview refuses (no check digit).
    const SymbolLayout& compose(const SymbolStyle& style);
    const SymbolLayout& layout() const { return layout_; }
    // The picture of the last draw as an image, at the print resolution.
    const QImage& picture() const;

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
    SymbolLayout layout_;
};

}  // namespace cm
