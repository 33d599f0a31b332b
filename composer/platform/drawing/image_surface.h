#pragma once
// Pictures and screen buffers: a surface on an image with its own resolution.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "composer/platform/drawing/ink_board.h"
#include "composer/platform/drawing/surface.h"

namespace cm {

class PictureEncoder;

// A surface backed by an image with its own resolution: the screen's for previews, a print
// resolution for pictures that must scan.
class ImageSurface final : public PaintedSurface {
public:
    ImageSurface(int widthPixels, int heightPixels, double dpi);
    ~ImageSurface() override;

    // The whole board at this size, keeping the pixels it had.
    void resize(int widthPixels, int heightPixels);
    // The surface stands for a board of boardPixels but holds only the window's pixels, all
    // white: it measures, centres and converts as the whole board and paints only inside the
    // window, so a picture of a small part of a large board costs only that part. An empty
    // window paints nothing at all.
    void setWindow(QSize boardPixels, const QRect& window);
    // Pictures are drawn without smoothing, so they hold only the colours drawn; a screen
    // preview smooths its text. A picture's next window is kept as bits while it holds one
    // ink on white.
    void setTextAntialiasing(bool on) { textAntialiasing_ = on; }
    // The pixels of the window.
    const QImage& image() const;
    const QRect& window() const { return window_; }

    // The window's pixels onto the same place of the target's board, scaled between
    // resolutions.
    void copyTo(ImageSurface& target) const;
    // The rectangle (in this board's units) onto the target's origin.
    void copyRectTo(ImageSurface& target, int left, int top, int width, int height) const;
    // The window as a BMP file that records its resolution, in a palette of the smallest depth
    // that holds its colours exactly.
    QByteArray takePicture() const;

    void clear() override;
    void fillBar(double left, double top, double right, double bottom) override;
    void writeText(int x, int y, const QString& text) override;
    int widthUnits() const override;
    int heightUnits() const override;
    double dpiX() const override { return dpi_; }
    double alignedToPixels(double x) const override;
    double dpiY() const override { return dpi_; }

private:
    bool hasPixels() const { return inBits_ || !image_.isNull(); }
    // The window as bits, all white; false where pictures are not drawn as bits.
    bool startBits();
    // The window's bits as 32-bit pixels, for what bits cannot hold.
    void leaveBits() const;
    bool writeTextAsBits(int x, int y, const QString& text);
    void paint(const std::function<void(UnitPainter&)>& operation) override;
    QSizeF textSize(const QString& text) const override;
    std::pair<double, double> inkRows(const QString& text) const override;
    mutable QImage image_;
    // The window's pixels while they are ink on white (inBits_), instead of the image.
    mutable InkBoard bits_;
    mutable bool inBits_ = false;
    // Where a text is drawn before its ink goes to the bits.
    QImage textCell_;
    std::unique_ptr<QPainter> textPainter_;
    // The measures and the ink of texts drawn before, by what they depend on.
    struct TextMemory;
    std::unique_ptr<TextMemory> textMemory_;
    mutable std::unique_ptr<PictureEncoder> bmp_;
    // A device of the surface's resolution for measuring text.
    QImage metrics_;
    // The pixels of the last window, kept while measuring without pixels: a run of pictures of
    // one size draws into the same memory.
    mutable QImage spare_;
    QSize board_;
    QRect window_;
    double dpi_;
    bool textAntialiasing_ = true;
    // One painter serves every operation until the pixels are read or replaced: opening a
    // painter costs more than filling a bar. Declared after the image, so it ends first.
    mutable std::unique_ptr<QPainter> painter_;
    void endPainting() const;
};

}  // namespace cm
