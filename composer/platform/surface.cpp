/*
 * Converts between composer units (kUnitsPerInch per inch) and device pixels using the surface's
 * horizontal or vertical DPI, rounding to the nearest value.
 */
#include "composer/platform/surface.h"

#include <cmath>

#include "composer/platform/unit_painter.h"

namespace cm {

int Surface::unitsToPixels(long long units, LengthAxis axis) const {
    const double dpi = axis == LengthAxis::Horizontal ? dpiX() : dpiY();
    return static_cast<int>(std::llround(static_cast<double>(units) * dpi / kUnitsPerInch));
}

long long Surface::pixelsToUnits(int pixels, LengthAxis axis) const {
    const double dpi = axis == LengthAxis::Horizontal ? dpiX() : dpiY();
    // A DPI of zero or less yields 0 instead of a division by it.
    if (dpi <= 0) {
        return 0;
    }
    return std::llround(pixels * kUnitsPerInch / dpi);
}

}  // namespace cm
