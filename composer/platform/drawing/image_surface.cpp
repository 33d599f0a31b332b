#include <QBuffer>
#include <QPainter>
#include <algorithm>

#include "composer/platform/drawing/surface.h"
#include "composer/platform/drawing/unit_painter.h"
#include "composer/platform/drawing/image_surface.h"

namespace cm {

namespace {

QImage blankImage(int widthPixels, int heightPixels, double dpi) {
    QImage image(std::max(widthPixels, 0), std::max(heightPixels, 0), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / kInchesPerMeter);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(int widthPixels, int heightPixels, double dpi)
    : image_(blankImage(widthPixels, heightPixels, dpi)), dpi_(dpi) {}

ImageSurface::~ImageSurface() = default;

void ImageSurface::resize(int widthPixels, int heightPixels) {
    // The preview resizes its boards to the same size on every draw; keep the pixels as they are.
    if (image_.width() == widthPixels && image_.height() == heightPixels) {
        return;
    }
    QImage grown = blankImage(widthPixels, heightPixels, dpi_);
    if (!grown.isNull() && !image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void ImageSurface::copyTo(ImageSurface& target) const {
    // The whole surface starts at the origin, so landing on the origin is landing in place.
    copyRectTo(target, 0, 0, widthUnits(), heightUnits());
}

void ImageSurface::copyRectTo(ImageSurface& target, int left, int top, int width,
                              int height) const {
    const QRect source(
        unitsToPixels(left, LengthAxis::Horizontal), unitsToPixels(top, LengthAxis::Vertical),
        unitsToPixels(width, LengthAxis::Horizontal), unitsToPixels(height, LengthAxis::Vertical));
    if (source.isEmpty() || target.image_.isNull()) {
        return;
    }
    // Pixels keep their printed size: a copy between resolutions scales them.
    const double scale = target.dpi_ / dpi_;
    const QRectF landing(0, 0, source.width() * scale, source.height() * scale);
    const QImage pixels = image_;
    QPainter painter(&target.image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(landing, pixels, source);
}

QByteArray ImageSurface::takePicture() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, "BMP");
    return bytes;
}

void ImageSurface::clear() { image_.fill(Qt::white); }

void ImageSurface::paint(const std::function<void(UnitPainter&)>& operation) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(&image_);
    UnitPainter units(painter, dpi_, dpi_);
    operation(units);
}

QSizeF ImageSurface::textSize(const QString& text) const {
    if (image_.isNull()) {
        return textSizeUnits(attributes().font, text, dpi_, metricsDevice(dpi_));
    }
    return textSizeUnits(attributes().font, text, dpi_, image_);
}

int ImageSurface::widthUnits() const {
    return static_cast<int>(pixelsToUnits(image_.width(), LengthAxis::Horizontal));
}

int ImageSurface::heightUnits() const {
    return static_cast<int>(pixelsToUnits(image_.height(), LengthAxis::Vertical));
}

}  // namespace cm
