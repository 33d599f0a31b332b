#include "composer/rendering/preview_canvas.h"

#include "composer/platform/system/services.h"

namespace cm {

double printDpiSetting(const SettingsStore& settings) {
    const double dpi = settings.value(QStringLiteral("picture/dpi"), kDefaultPrintDpi).toDouble();
    return dpi > 0 ? dpi : kDefaultPrintDpi;
}

PreviewCanvas::PreviewCanvas(int visibleWidthPixels, int visibleHeightPixels, double screenDpi,
                             double printDpi)
    : visible_(visibleWidthPixels, visibleHeightPixels, screenDpi), picture_(1, 1, printDpi) {
    // A picture holds only the colours drawn, so it scans and stores in a small palette.
    picture_.setTextAntialiasing(false);
}

}  // namespace cm
