#pragma once
// The drawing operations of every surface, done once on a QPainter in drawing units, so image and
// printer surfaces cannot drift apart.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QTransform>
#include <utility>

#include "composer/platform/drawing/surface.h"

class QPaintDevice;

namespace cm {

inline constexpr double kUnitsPerInch = 2540.0;
inline constexpr double kInchesPerMeter = 0.0254;

QColor toQColor(Rgb colour);

// The face at its true size on a device of the given resolution: point sizes are scaled against the
// device's own logical resolution, so text keeps its printed size whatever the surface.
QFont deviceFont(const FontSpec& face, double dpi, const QPaintDevice& device);

// A one-pixel image of the given resolution, to measure text where no device is at hand.
QImage metricsDevice(double dpi);

// Text extent in units, measured on the device.
QSizeF textSizeUnits(const FontSpec& face, const QString& text, double dpi,
                     const QPaintDevice& device);

// Top and bottom of the text's ink in units below its top, measured on the device.
std::pair<double, double> textInkUnits(const FontSpec& face, const QString& text, double dpi,
                                       const QPaintDevice& device);

// Units to device pixels, less the origin: the device pixel that unit (0, 0) is away from.
QTransform unitTransform(double dpiX, double dpiY, QPoint origin);

// The device pixels a bar covers, each edge at its exact place rounded to the nearest pixel;
// empty when it covers none.
QRect barPixels(const QTransform& units, double left, double top, double right, double bottom);

// Where a text lands on the device: the face, and the ground its advance and line height cover,
// in the text's own pixels, which the transform takes to the device's.
struct TextPlacement {
    QTransform transform;
    QFont font;
    QRectF ground;
    double ascent = 0;
    // The device pixels a picture snaps to the ink and the ground after the text is drawn.
    QRect cell() const;
};
TextPlacement placeText(const DrawAttributes& a, const QTransform& units, double dpiY, int x, int y,
                        const QString& text, const QPaintDevice& device);

class UnitPainter {
public:
    // The painter must be active; its transform is replaced by units-to-pixels of the device,
    // less the origin: the device pixel that unit (0, 0) is away from, for a device that holds
    // only part of a board.
    UnitPainter(QPainter& painter, double dpiX, double dpiY, QPoint origin = {},
                bool textAntialiasing = true);

    void fillRect(const DrawAttributes& a, int left, int top, int right, int bottom);
    void fillBar(const DrawAttributes& a, double left, double top, double right, double bottom);
    void rectangle(const DrawAttributes& a, int left, int top, int right, int bottom);
    void roundedRectangle(const DrawAttributes& a, int left, int top, int right, int bottom,
                          int cornerWidth, int cornerHeight);
    void ellipse(const DrawAttributes& a, int left, int top, int right, int bottom);
    void line(const DrawAttributes& a, int x1, int y1, int x2, int y2);
    void writeText(const DrawAttributes& a, int x, int y, const QString& text);
    void drawPicture(const QImage& picture, int x, int y, int width, int height);

private:
    void useOutline(const DrawAttributes& a);
    QPainter& painter_;
    double dpiX_;
    double dpiY_;
    bool textAntialiasing_;
};

}  // namespace cm
