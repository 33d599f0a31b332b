/*
 * Draws a 40 by 28 icon of a table outline with 3 columns and 4 rows for a line style. Style 1
 * draws all inner lines, 2 only the first horizontal line, 3 only horizontal lines and 4 only
 * vertical lines. Any other value draws just the outer frame.
 */
#include "composer/reports/line_style_icons.h"

#include <QPainter>
#include <QPixmap>

namespace cm {

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 28;
constexpr int kRows = 4;
constexpr int kColumns = 3;

}  // namespace

QIcon lineStyleIcon(int style) {
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    const int right = kWidth - 1;
    const int bottom = kHeight - 1;
    // Integer division gives a row height of 7 and a column width of 13, so inner lines fall at y
    // 7, 14, 21 and x 13, 26.
    const int rowHeight = kHeight / kRows;
    const int columnWidth = kWidth / kColumns;
    const bool horizontals = style == 1 || style == 3;
    const bool verticals = style == 1 || style == 4;
    painter.drawRect(0, 0, right, bottom);
    for (int r = 1; r < kRows; ++r) {
        if (horizontals || (style == 2 && r == 1)) {
            painter.drawLine(0, r * rowHeight, right, r * rowHeight);
        }
    }
    for (int c = 1; c < kColumns; ++c) {
        if (verticals) {
            painter.drawLine(c * columnWidth, 0, c * columnWidth, bottom);
        }
    }
    return QIcon(picture);
}

}  // namespace cm
