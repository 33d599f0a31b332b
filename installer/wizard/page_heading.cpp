/*
 * Paints onto a fresh white canvas on each call, so a heading picture that fails to decode still
 * yields a plain white heading with the title.
 */
#include "installer/wizard/page_heading.h"

#include <QFontMetrics>
#include <QPainter>

namespace inst {

QImage drawPageHeading(const QByteArray& headingPicture, const QString& title) {
    QImage canvas(kHeadingWidth, kHeadingHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QImage picture = QImage::fromData(headingPicture);
    if (!picture.isNull()) {
        painter.drawImage(canvas.rect(), picture);
    }
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(title);
    // Tops as given: the text's top edge, so the baseline sits one ascent below.
    const int left = canvas.width() - textWidth - 54;
    painter.setPen(QColor(96, 96, 96));
    painter.drawText(left, 36 + metrics.ascent(), title);
    painter.setPen(QColor(45, 255, 45));
    painter.drawText(left - 1, 35 + metrics.ascent(), title);
    return canvas;
}

}  // namespace inst
