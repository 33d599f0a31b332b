#include "composer/rendering/preview_canvas.h"

#include <algorithm>
#include <cmath>

#include "composer/platform/system/services.h"

namespace cm {

double printDpiSetting(const SettingsStore& settings) {
    bool ok = false;
    const double dpi =
        settings.value(QStringLiteral("picture/dpi"), kDefaultPrintDpi).toDouble(&ok);
    // A hand-edited setting must neither draw a picture of millions of pixels nor of none.
    if (!ok || !std::isfinite(dpi)) {
        return kDefaultPrintDpi;
    }
    return std::clamp(dpi, kLowestPrintDpi, kHighestPrintDpi);
}

PreviewCanvas::PreviewCanvas(int visibleWidthPixels, int visibleHeightPixels, double screenDpi,
                             double printDpi)
    : visible_(visibleWidthPixels, visibleHeightPixels, screenDpi), picture_(1, 1, printDpi) {
    // A picture holds only the colours drawn, so it scans and stores in a small palette.
    picture_.setTextAntialiasing(false);
}

}  // namespace cm
