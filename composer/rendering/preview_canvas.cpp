#include "composer/rendering/preview_canvas.h"

namespace cm {

PreviewCanvas::PreviewCanvas(int visibleWidthPixels, int visibleHeightPixels, double screenDpi,
                             double printDpi)
    : visible_(visibleWidthPixels, visibleHeightPixels, screenDpi),
      board_(1, 1, printDpi),
      picture_(1, 1, printDpi) {}

}  // namespace cm
