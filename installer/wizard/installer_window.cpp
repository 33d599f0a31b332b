/*
 * Builds its labels once and repaints on every resize: resizeEvent stretches the background label
 * over the window, fills it with the gradient, picture or colour, then moves the banner to its
 * grid slot and raises it. The header is held by reference, so it must outlive the window.
 * applySkin acts on the whole application, apart from any window.
 */
#include "installer/wizard/installer_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyleFactory>

#include "installer/wizard/banner_layout.h"

namespace inst {

InstallerWindow::InstallerWindow(const PackageHeader& header, QWidget* parent)
    : QWidget(parent), header_(header) {
    if (header_.captionOn) {
        setWindowTitle(header_.productName + u" 安装"_qs);
    }
    background_ = new QLabel(this);
    background_->setObjectName(u"背景标签"_qs);
    background_->setScaledContents(true);
    banner_ = new QLabel(this);
    banner_->setObjectName(u"宣传板图片框"_qs);
    banner_->hide();
    // Measures the banner picture; never shown.
    measure_ = new QLabel(this);
    measure_->setObjectName(u"宣传板画板"_qs);
    measure_->hide();

    const QImage picture = QImage::fromData(header_.bannerPicture);
    // A position outside 0-8 or a picture that fails to decode leaves bannerPosition_ at -1, so
    // placeBanner never moves the banner and it stays hidden.
    if (header_.bannerPosition >= 0 && header_.bannerPosition <= 8 && !picture.isNull()) {
        measure_->setPixmap(QPixmap::fromImage(picture));
        measure_->adjustSize();
        banner_->setPixmap(measure_->pixmap());
        banner_->resize(measure_->size());
        banner_->show();
        bannerPosition_ = header_.bannerPosition;
    }
}

void InstallerWindow::paintBackground() {
    const QSize area = size();
    // A gradient wins over a picture and a picture over a plain colour; with none switched on
    // nothing is painted.
    if (header_.gradientOn) {
        QPixmap canvas(area);
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(),
                         backgroundGradient(header_.gradientMode + 1, area, header_.gradientColour1,
                                            header_.gradientColour2, header_.gradientColour3));
        painter.end();
        background_->setPixmap(canvas);
    } else if (header_.backgroundPictureOn) {
        background_->setPixmap(QPixmap::fromImage(QImage::fromData(header_.backgroundPicture)));
    } else if (header_.backgroundColourOn) {
        background_->setAutoFillBackground(true);
        QPalette palette = background_->palette();
        palette.setColor(QPalette::Window, colourFromRef(header_.backgroundColour));
        background_->setPalette(palette);
    }
}

void InstallerWindow::placeBanner() {
    if (bannerPosition_ >= 0) {
        banner_->move(bannerPlace(bannerPosition_, size(), banner_->size()));
        banner_->raise();
    }
}

void InstallerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    background_->setGeometry(rect());
    paintBackground();
    placeBanner();
}

void applySkin(const PackageHeader& header) {
    if (!header.skinOn || header.skinStyle < 1 || header.skinStyle > 3) {
        return;
    }
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    // Styles 1, 2 and 3 pick the tints at index 0, 1 and 2; the range check above keeps the index
    // inside the array.
    static const QColor kTints[] = {QColor(0xdc, 0xe6, 0xf4), QColor(0xe4, 0xf0, 0xe0),
                                    QColor(0xee, 0xe8, 0xdc)};
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, kTints[header.skinStyle - 1]);
    palette.setColor(QPalette::Button, kTints[header.skinStyle - 1]);
    QApplication::setPalette(palette);
}

}  // namespace inst
