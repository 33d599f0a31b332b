/*
 * Shows one image on a dark-filled widget. The setters store the picture and a stretched flag,
 * then schedule a repaint. paintEvent draws the picture at the top-left corner when it was already
 * scaled to the box, or centred at its own size otherwise.
 */
#include "composer/printing/picture_box.h"

#include <QPainter>

namespace cm {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The whole rect is filled at every paint, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setCentredPicture(const QImage& picture) {
    shown_ = picture;
    stretched_ = false;
    update();
}

void PictureBox::setStretchedPicture(const QImage& picture) {
    // Scaled once here, not at every paint: a 200% A3 page is large.
    shown_ = picture.isNull()
                 ? picture
                 : picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched_ = true;
    update();
}

void PictureBox::clearPicture() {
    shown_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (shown_.isNull()) {
        return;
    }
    const QPoint corner =
        stretched_ ? QPoint(0, 0)
                   : QPoint((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawImage(corner, shown_);
}

}  // namespace cm
