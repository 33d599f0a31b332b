/*
 * Sizes and shows the enlarged picture dialog: pictureWindowSize keeps a picture that fits the
 * screen's available area and otherwise scales it down with its proportions, and the constructor
 * fills a label of that size and centres the dialog on the whole screen.
 */
#include "composer/library/picture_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace cm {

QSize pictureWindowSize(const QSize& picture, const QSize& screen) {
    if (picture.width() <= screen.width() && picture.height() <= screen.height()) {
        return picture;
    }
    // Example: a 3000×1000 picture on a 1920×1040 area scales by the smaller ratio, 0.64, to
    // 1920×640.
    return picture.scaled(screen, Qt::KeepAspectRatio);
}

PictureWindow::PictureWindow(const QImage& picture, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PictureWindow"));
    setModal(true);
    QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QSize size = pictureWindowSize(picture.size(), screen->availableGeometry().size());
    board_ = new QLabel(this);
    board_->setObjectName(QStringLiteral("画板1"));
    board_->setGeometry(0, 0, size.width(), size.height());
    board_->setPixmap(QPixmap::fromImage(
        size == picture.size()
            ? picture
            : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    setFixedSize(size);
    setWindowTitle(QStringLiteral("宽度：%1 高度：%2").arg(picture.width()).arg(picture.height()));
    move(whole.x() + (whole.width() - size.width()) / 2,
         whole.y() + (whole.height() - size.height()) / 2);
}

}  // namespace cm
