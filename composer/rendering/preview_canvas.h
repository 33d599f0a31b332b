#pragma once
// The three drawing surfaces behind the main window's symbol preview.

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/surface.h"

namespace cm {

class SettingsStore;

// Pictures are drawn at a print resolution so that they scan and print at true size; the visible
// preview shows the same drawing scaled to the screen.
inline constexpr double kDefaultPrintDpi = 600;
// Pictures are drawn at no less and no more than this, whatever the setting says.
inline constexpr double kLowestPrintDpi = 50;
inline constexpr double kHighestPrintDpi = 1200;

// The main window's visible preview (画板1), in screen pixels.
inline constexpr int kPreviewWidth = 440;
inline constexpr int kPreviewHeight = 374;

// The print resolution pictures are drawn at: the setting "picture/dpi".
double printDpiSetting(const SettingsStore& settings);

class PreviewCanvas {
public:
    PreviewCanvas(int visibleWidthPixels, int visibleHeightPixels, double screenDpi,
                  double printDpi = kDefaultPrintDpi);

    // The visible preview (画板1) at the screen's resolution: what the window shows.
    ImageSurface& visible() { return visible_; }
    const ImageSurface& visible() const { return visible_; }
    // The board (画板4) at the print resolution, covering the visible preview's area in units, of
    // which only the symbol box's pixels (画板2) are kept: what a draw paints outside the box
    // would be thrown away.
    ImageSurface& picture() { return picture_; }
    const ImageSurface& picture() const { return picture_; }

    // Follows a resize of the visible preview; the board follows at the next draw.
    void resizeVisible(int widthPixels, int heightPixels) {
        visible_.resize(widthPixels, heightPixels);
    }

private:
    ImageSurface visible_;
    ImageSurface picture_;
};

}  // namespace cm
