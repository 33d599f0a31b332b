/*
 * Builds the frameless, modal start-up dialog: a picture on top, and below it a text block with
 * the maker's notice, home page, mail and version. A single-shot timer accepts the dialog once it
 * has been shown long enough. A left press also accepts it, whether on the dialog itself or on the
 * picture, which the dialog watches through an event filter.
 */
#include "composer/shell/splash_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "composer/shell/maker_info.h"

namespace cm {

namespace {

const QString kVersion = QStringLiteral("5.0 ");

bool isLeftPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

SplashWindow::SplashWindow(const MakerInfo& maker, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(549, 299);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("图片框1"));
    // The picture fills the top 208 of the dialog's 299 pixels, and the notice starts just below
    // it at 214.
    picture_->setGeometry(0, 0, 549, 208);
    picture_->setPixmap(QPixmap(QStringLiteral(":/assets/pictures/splash.png")));
    // With the filter installed, eventFilter sees presses on the picture before the label handles
    // them.
    picture_->installEventFilter(this);

    auto* notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("版权文字"));
    notice->setGeometry(24, 214, 501, 80);
    notice->setText(maker.notice + u'\n' + maker.homePage + u'\n' + maker.mail + u'\n' +
                    QStringLiteral("版本: ") + kVersion);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("时钟1"));
    timer_->setInterval(kCloseAfterMs);
    timer_->setSingleShot(true);
    // Accepting ends the dialog's exec, so a caller blocked in exec returns.
    connect(timer_, &QTimer::timeout, this, &QDialog::accept);
}

void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The timer starts on show, not in the constructor, so the four seconds count from when the
    // splash appears.
    timer_->start();
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    if (isLeftPress(event)) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && isLeftPress(event)) {
        accept();
        // Returning true consumes the press, so the label never receives it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cm
