#pragma once
// Pictures and screen buffers: a surface on an image with its own resolution.

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "composer/platform/drawing/surface.h"

namespace cm {

// A surface backed by an image with its own resolution: the screen's for previews, a print
// resolution for pictures that must scan.
class ImageSurface final : public PaintedSurface {
public:
    ImageSurface(int widthPixels, int heightPixels, double dpi);
    ~ImageSurface() override;

    void resize(int widthPixels, int heightPixels);
    const QImage& image() const { return image_; }

    // Whole surface onto the target's same place.
    void copyTo(ImageSurface& target) const;
    // The rectangle (in this surface's units) onto the target's origin.
    void copyRectTo(ImageSurface& target, int left, int top, int width, int height) const;
    // The surface as the bytes of a BMP file that records its resolution.
    QByteArray takePicture() const;

    void clear() override;
    int widthUnits() const override;
    int heightUnits() const override;
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }

private:
    void paint(const std::function<void(UnitPainter&)>& operation) override;
    QSizeF textSize(const QString& text) const override;
    QImage image_;
    double dpi_;
};

}  // namespace cm
