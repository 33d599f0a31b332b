/*
 * Pure placement and colour helpers for the background window.
 */
#include "installer/wizard/banner_layout.h"

namespace inst {

namespace {

// Slot 0 is the start, 1 centred, anything else the end: for space 800 and size 200 that gives 0,
// 300 or 600.
int along(int slot, int space, int size) {
    switch (slot) {
        case 0:
            return 0;
        case 1:
            return (space - size) / 2;
        default:
            return space - size;
    }
}

}  // namespace

QPoint bannerPlace(int position, QSize area, QSize picture) {
    // Position 5 gives column 5 % 3 = 2, the right, and row 5 / 3 = 1, the middle.
    return {along(position % 3, area.width(), picture.width()),
            along(position / 3, area.height(), picture.height())};
}

QColor colourFromRef(quint32 ref) {
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

QLinearGradient backgroundGradient(int style, QSize area, quint32 c1, quint32 c2, quint32 c3) {
    QPointF end(area.width(), 0);
    if (style == 2) {
        end = QPointF(0, area.height());
    } else if (style >= 3) {
        end = QPointF(area.width(), area.height());
    }
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setColorAt(0.0, colourFromRef(c1));
    gradient.setColorAt(0.5, colourFromRef(c2));
    gradient.setColorAt(1.0, colourFromRef(c3));
    return gradient;
}

}  // namespace inst
