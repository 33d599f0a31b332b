#include "composer/shell/symbol_view.h"

#include <QPainter>

namespace cm {

SymbolView::SymbolView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("画板1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SymbolView::showImage(const QImage& image) {
    image_ = image;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Device pixels, not logical ones: a scaled desktop must not enlarge the true-size symbol.
    QImage shown = image_;
    shown.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), shown);
}

}  // namespace cm
