#include "composer/platform/drawing/image_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "composer/platform/drawing/palette_picture.h"
#include "composer/platform/drawing/unit_painter.h"

namespace cm {

namespace {

QImage blankImage(QSize size, double dpi) {
    QImage image(std::max(size.width(), 0), std::max(size.height(), 0), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / kInchesPerMeter);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(int widthPixels, int heightPixels, double dpi)
    : image_(blankImage(QSize(widthPixels, heightPixels), dpi)),
      board_(image_.size()),
      window_(QPoint(0, 0), board_),
      dpi_(dpi) {}

ImageSurface::~ImageSurface() = default;

void ImageSurface::resize(int widthPixels, int heightPixels) {
    const QSize size(std::max(widthPixels, 0), std::max(heightPixels, 0));
    // The preview resizes its boards to the same size on every draw; keep the pixels as they are.
    if (board_ == size && window_ == QRect(QPoint(0, 0), size)) {
        return;
    }
    endPainting();
    QImage grown = blankImage(size, dpi_);
    if (!grown.isNull() && !image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(window_.topLeft(), image_);
    }
    image_ = grown;
    board_ = size;
    window_ = QRect(QPoint(0, 0), size);
}

void ImageSurface::setWindow(QSize boardPixels, const QRect& window) {
    endPainting();
    board_ = boardPixels;
    window_ = window.isValid() ? window : QRect();
    if (!image_.isNull()) {
        spare_ = std::move(image_);
        image_ = QImage();
    }
    if (window_.isEmpty()) {
        return;
    }
    if (spare_.size() == window_.size()) {
        image_ = std::move(spare_);
        spare_ = QImage();
        image_.fill(Qt::white);
    } else {
        image_ = blankImage(window_.size(), dpi_);
    }
}

void ImageSurface::copyTo(ImageSurface& target) const {
    if (image_.isNull() || target.image_.isNull()) {
        return;
    }
    // Pixels keep their printed size: a copy between resolutions scales them.
    const double scale = target.dpi_ / dpi_;
    const QRectF landing(QPointF(window_.topLeft()) * scale - QPointF(target.window_.topLeft()),
                         QSizeF(window_.size()) * scale);
    target.endPainting();
    QPainter painter(&target.image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(landing, image());
}

void ImageSurface::copyRectTo(ImageSurface& target, int left, int top, int width,
                              int height) const {
    const QRect source =
        QRect(unitsToPixels(left, LengthAxis::Horizontal), unitsToPixels(top, LengthAxis::Vertical),
              unitsToPixels(width, LengthAxis::Horizontal),
              unitsToPixels(height, LengthAxis::Vertical))
            .translated(-window_.topLeft());
    if (source.isEmpty() || target.image_.isNull()) {
        return;
    }
    const double scale = target.dpi_ / dpi_;
    const QRectF landing(0, 0, source.width() * scale, source.height() * scale);
    target.endPainting();
    QPainter painter(&target.image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(landing, image(), source);
}

QByteArray ImageSurface::takePicture() const { return palettePicture(image(), "BMP"); }

void ImageSurface::clear() {
    endPainting();
    image_.fill(Qt::white);
}

void ImageSurface::paint(const std::function<void(UnitPainter&)>& operation) {
    if (image_.isNull()) {
        return;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
    }
    // Every operation starts from the painter's first state, as with a painter of its own.
    painter_->save();
    UnitPainter units(*painter_, dpi_, dpi_, window_.topLeft(), textAntialiasing_);
    operation(units);
    painter_->restore();
}

void ImageSurface::endPainting() const { painter_.reset(); }

const QImage& ImageSurface::image() const {
    endPainting();
    return image_;
}

QSizeF ImageSurface::textSize(const QString& text) const {
    if (image_.isNull()) {
        return textSizeUnits(attributes().font, text, dpi_, metricsDevice(dpi_));
    }
    return textSizeUnits(attributes().font, text, dpi_, image_);
}

std::pair<double, double> ImageSurface::inkRows(const QString& text) const {
    if (image_.isNull()) {
        return textInkUnits(attributes().font, text, dpi_, metricsDevice(dpi_));
    }
    return textInkUnits(attributes().font, text, dpi_, image_);
}

double ImageSurface::alignedToPixels(double x) const {
    // The board's origin and the window's corner are whole pixels.
    const double unitsPerPixel = kUnitsPerInch / dpi_;
    return std::round(x / unitsPerPixel) * unitsPerPixel;
}

int ImageSurface::widthUnits() const {
    return static_cast<int>(pixelsToUnits(board_.width(), LengthAxis::Horizontal));
}

int ImageSurface::heightUnits() const {
    return static_cast<int>(pixelsToUnits(board_.height(), LengthAxis::Vertical));
}

}  // namespace cm
