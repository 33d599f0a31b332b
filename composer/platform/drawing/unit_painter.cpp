#include "composer/platform/drawing/unit_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <array>
#include <cstdlib>

namespace cm {

namespace {

constexpr double kFallbackPointSize = 9.0;

QRectF unitRect(int left, int top, int right, int bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

// Pixels between the ink and white become whichever they are closer to.
void snapToInk(QImage& image, const QRect& area, QRgb ink) {
    const QRect clipped = area.intersected(image.rect());
    const QRgb white = qRgb(255, 255, 255);
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    const int span = distance(ink, white);
    if (span == 0 || image.depth() != 32) return;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb pixel = line[x] | 0xFF000000u;
            if (pixel == (ink | 0xFF000000u) || pixel == white) continue;
            line[x] = 2 * distance(pixel, white) >= span ? (ink | 0xFF000000u) : white;
        }
    }
}

}  // namespace

QColor toQColor(Rgb colour) {
    return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>(colour & 0xFF));
}

QFont deviceFont(const FontSpec& face, double dpi, const QPaintDevice& device) {
    const double deviceDpi = device.logicalDpiY();
    // A size of zero or less means "the usual size", as the system font mapper reads it.
    const double points = face.sizePt > 0 ? face.sizePt : kFallbackPointSize;
    const double size = points * dpi / deviceDpi;
    // A symbol writes a dozen texts in two or three faces: the last few fonts are kept, and with
    // them the font engine Qt looked up for each.
    struct Kept {
        FontSpec face;
        double size = 0;
        QFont font;
    };
    thread_local std::array<Kept, 4> kept;
    thread_local std::size_t next = 0;
    for (const Kept& k : kept) {
        if (k.size == size && k.face.name == face.name && k.face.bold == face.bold &&
            k.face.italic == face.italic && k.face.underline == face.underline &&
            k.face.strikeOut == face.strikeOut) {
            return k.font;
        }
    }
    QFont font(face.name);
    font.setPointSizeF(size);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    font.setStrikeOut(face.strikeOut);
    kept[next++ % kept.size()] = Kept{face, size, font};
    return font;
}

QImage metricsDevice(double dpi) {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / kInchesPerMeter);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

QSizeF textSizeUnits(const FontSpec& face, const QString& text, double dpi,
                     const QPaintDevice& device) {
    const QFontMetricsF metrics(deviceFont(face, dpi, device), &device);
    const double scale = kUnitsPerInch / dpi;
    return {metrics.horizontalAdvance(text) * scale, metrics.height() * scale};
}

std::pair<double, double> textInkUnits(const FontSpec& face, const QString& text, double dpi,
                                       const QPaintDevice& device) {
    const QFontMetricsF metrics(deviceFont(face, dpi, device), &device);
    // The tight rectangle is relative to the baseline, which lies an ascent below the top.
    const QRectF ink = metrics.tightBoundingRect(text);
    const double scale = kUnitsPerInch / dpi;
    return {(metrics.ascent() + ink.top()) * scale, (metrics.ascent() + ink.bottom()) * scale};
}

QTransform unitTransform(double dpiX, double dpiY, QPoint origin) {
    return QTransform(dpiX / kUnitsPerInch, 0, 0, dpiY / kUnitsPerInch, -origin.x(), -origin.y());
}

QRect barPixels(const QTransform& units, double left, double top, double right, double bottom) {
    // Each edge rounded on its own, in device pixels, rather than left to the rasteriser.
    const QRectF exact =
        units.mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
    const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
    const QPoint bottomRight(qRound(exact.right()), qRound(exact.bottom()));
    if (bottomRight.x() <= topLeft.x() || bottomRight.y() <= topLeft.y()) {
        return {};
    }
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QRect TextPlacement::cell() const {
    return transform.mapRect(ground).toAlignedRect().adjusted(-2, -2, 2, 2);
}

TextPlacement placeText(const DrawAttributes& a, const QTransform& units, double dpiY, int x, int y,
                        const QString& text, const QPaintDevice& device) {
    TextPlacement placed;
    // Text is laid out in device pixels so the face is hinted for the device, not for units.
    const QPointF at = units.map(QPointF(x, y));
    placed.transform.translate(at.x(), at.y());
    placed.transform.rotate(-a.font.angleTenths / 10.0);
    placed.font = deviceFont(a.font, dpiY, device);
    const QFontMetricsF metrics(placed.font, &device);
    // Shaping the text is the dear part: measured once for the ground and the snapped cell.
    // One character (each digit of a symbol) needs no shaping to be measured.
    const qreal advance = text.size() == 1 ? metrics.horizontalAdvance(text.front())
                                           : metrics.horizontalAdvance(text);
    placed.ground = QRectF(0, 0, advance, metrics.height());
    placed.ascent = metrics.ascent();
    return placed;
}

UnitPainter::UnitPainter(QPainter& painter, double dpiX, double dpiY, QPoint origin,
                         bool textAntialiasing)
    : painter_(painter), dpiX_(dpiX), dpiY_(dpiY), textAntialiasing_(textAntialiasing) {
    painter_.setTransform(unitTransform(dpiX_, dpiY_, origin));
    // Bars are filled edge to edge; smoothing would leave a faint seam between them.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void UnitPainter::fillRect(const DrawAttributes& a, int left, int top, int right, int bottom) {
    if (a.fillKind == FillKind::None) {
        return;
    }
    painter_.fillRect(unitRect(left, top, right, bottom), toQColor(a.fillColour));
}

void UnitPainter::fillBar(const DrawAttributes& a, double left, double top, double right,
                          double bottom) {
    if (a.fillKind == FillKind::None) {
        return;
    }
    const QRect pixels = barPixels(painter_.transform(), left, top, right, bottom);
    if (pixels.isEmpty()) {
        return;
    }
    const QTransform units = painter_.transform();
    painter_.setTransform(QTransform());
    painter_.fillRect(pixels, toQColor(a.fillColour));
    painter_.setTransform(units);
}

void UnitPainter::useOutline(const DrawAttributes& a) {
    if (a.penKind == PenKind::None) {
        painter_.setPen(Qt::NoPen);
    } else {
        // Widths below one device pixel still draw, as the thinnest line.
        const double pixels = a.penWidth * dpiX_ / kUnitsPerInch;
        QPen pen(toQColor(a.penColour), pixels < 1.0 ? 0.0 : a.penWidth,
                 a.penKind == PenKind::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::SquareCap,
                 Qt::MiterJoin);
        painter_.setPen(pen);
    }
    painter_.setBrush(a.fillKind == FillKind::Solid ? QBrush(toQColor(a.fillColour))
                                                    : QBrush(Qt::NoBrush));
}

void UnitPainter::rectangle(const DrawAttributes& a, int left, int top, int right, int bottom) {
    useOutline(a);
    painter_.drawRect(unitRect(left, top, right, bottom));
}

void UnitPainter::roundedRectangle(const DrawAttributes& a, int left, int top, int right,
                                   int bottom, int cornerWidth, int cornerHeight) {
    useOutline(a);
    painter_.drawRoundedRect(unitRect(left, top, right, bottom), cornerWidth / 2.0,
                             cornerHeight / 2.0, Qt::AbsoluteSize);
}

void UnitPainter::ellipse(const DrawAttributes& a, int left, int top, int right, int bottom) {
    useOutline(a);
    painter_.drawEllipse(unitRect(left, top, right, bottom));
}

void UnitPainter::line(const DrawAttributes& a, int x1, int y1, int x2, int y2) {
    useOutline(a);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void UnitPainter::writeText(const DrawAttributes& a, int x, int y, const QString& text) {
    const QTransform units = painter_.transform();
    const TextPlacement placed = placeText(a, units, dpiY_, x, y, text, *painter_.device());
    painter_.setTransform(placed.transform);
    if (a.textBackground != kNoColour) {
        painter_.fillRect(placed.ground, toQColor(a.textBackground));
    }
    painter_.setFont(placed.font);
    painter_.setPen(toQColor(a.textColour));
    painter_.drawText(QPointF(0, placed.ascent), text);
    if (!textAntialiasing_) {
        // Smoothed glyphs come out the same in every process, unlike one-bit glyphs; each
        // pixel then takes the colour it is closer to, so the picture holds the ink and the
        // ground alone.
        if (auto* image = dynamic_cast<QImage*>(painter_.device())) {
            snapToInk(*image, placed.cell(), toQColor(a.textColour).rgb());
        }
    }
    painter_.setTransform(units);
}

void UnitPainter::drawPicture(const QImage& picture, int x, int y, int width, int height) {
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

}  // namespace cm
