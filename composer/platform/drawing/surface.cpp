/*
 * Converts between drawing units and device pixels at the surface's own resolution. It also sends
 * each drawing call of a painted surface through paint, together with the current attributes.
 */
#include "composer/platform/drawing/surface.h"

#include <cmath>

#include "composer/platform/drawing/unit_painter.h"

namespace cm {

int Surface::unitsToPixels(long long units, LengthAxis axis) const {
    const double dpi = axis == LengthAxis::Horizontal ? dpiX() : dpiY();
    // Rounds to the nearest pixel; a zero resolution gives 0.
    return static_cast<int>(std::llround(static_cast<double>(units) * dpi / kUnitsPerInch));
}

long long Surface::pixelsToUnits(int pixels, LengthAxis axis) const {
    const double dpi = axis == LengthAxis::Horizontal ? dpiX() : dpiY();
    // A surface with no resolution, such as a printer with no job, which reports 0, gives 0 rather
    // than dividing by zero.
    if (dpi <= 0) {
        return 0;
    }
    return std::llround(pixels * kUnitsPerInch / dpi);
}

void PaintedSurface::fillRect(int left, int top, int right, int bottom) {
    // The lambda captures by reference, so attributes() is read when paint runs it, and a surface
    // with nothing to paint on skips it.
    paint([&](UnitPainter& p) { p.fillRect(attributes(), left, top, right, bottom); });
}

void PaintedSurface::fillBar(double left, double top, double right, double bottom) {
    paint([&](UnitPainter& p) { p.fillBar(attributes(), left, top, right, bottom); });
}

void PaintedSurface::rectangle(int left, int top, int right, int bottom) {
    paint([&](UnitPainter& p) { p.rectangle(attributes(), left, top, right, bottom); });
}

void PaintedSurface::roundedRectangle(int left, int top, int right, int bottom, int cornerWidth,
                                      int cornerHeight) {
    paint([&](UnitPainter& p) {
        p.roundedRectangle(attributes(), left, top, right, bottom, cornerWidth, cornerHeight);
    });
}

void PaintedSurface::ellipse(int left, int top, int right, int bottom) {
    paint([&](UnitPainter& p) { p.ellipse(attributes(), left, top, right, bottom); });
}

void PaintedSurface::line(int x1, int y1, int x2, int y2) {
    paint([&](UnitPainter& p) { p.line(attributes(), x1, y1, x2, y2); });
}

void PaintedSurface::writeText(int x, int y, const QString& text) {
    paint([&](UnitPainter& p) { p.writeText(attributes(), x, y, text); });
}

int PaintedSurface::textWidth(const QString& text) {
    // Truncates toward zero, as positions handed to a surface are.
    return static_cast<int>(textSize(text).width());
}

int PaintedSurface::textHeight(const QString& text) {
    return static_cast<int>(textSize(text).height());
}

TextInk PaintedSurface::textInk(const QString& text) {
    const auto [top, bottom] = inkRows(text);
    // Top is floored and bottom is ceiled, so the whole-unit range holds all the ink: 12.3 and
    // 98.2 give 12 and 99.
    return {static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(bottom))};
}

void PaintedSurface::drawPicture(const QImage& picture, int x, int y, int width, int height) {
    paint([&](UnitPainter& p) { p.drawPicture(picture, x, y, width, height); });
}

}  // namespace cm
