#pragma once
// Looks of the background window from the package: banner place, colours and gradient.

#include <QColor>
#include <QLinearGradient>
#include <QPoint>
#include <QSize>

namespace inst {

// Top-left corner of a picture at position 0-8 (rows top, middle, bottom; columns left, centre,
// right) of an area.
QPoint bannerPlace(int position, QSize area, QSize picture);

// A Windows COLORREF (0x00BBGGRR).
QColor colourFromRef(quint32 colourRef);

// Gradient style 1 runs left to right, 2 top to bottom, 3 along the diagonal, 4 from the centre
// outwards is drawn as 3; the three colours sit at the start, middle and end.
QLinearGradient backgroundGradient(int style, QSize area, quint32 c1, quint32 c2, quint32 c3);

}  // namespace inst
