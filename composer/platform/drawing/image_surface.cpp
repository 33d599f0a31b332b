#include "composer/platform/drawing/image_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "composer/platform/drawing/palette_picture.h"
#include "composer/platform/drawing/unit_painter.h"

namespace cm {

namespace {

int dotsPerMeter(double dpi) { return qRound(dpi / kInchesPerMeter); }

QImage blankImage(QSize size, double dpi) {
    QImage image(std::max(size.width(), 0), std::max(size.height(), 0), QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter(dpi));
    image.setDotsPerMeterY(dotsPerMeter(dpi));
    image.fill(Qt::white);
    return image;
}

// Pixels around a text's snapped cell that are drawn too: a glyph reaching into them cannot go
// to the bits, where it would not be snapped.
constexpr int kTextMargin = 4;

auto tiedFace(const FontSpec& f) {
    return std::tie(f.name, f.sizePt, f.angleTenths, f.bold, f.italic, f.underline, f.strikeOut);
}

// A text's measures depend on its face and characters alone.
struct FaceText {
    QString text;
    FontSpec font;

    bool operator<(const FaceText& other) const {
        return std::tuple_cat(std::tie(text), tiedFace(font)) <
               std::tuple_cat(std::tie(other.text), tiedFace(other.font));
    }
};

struct Measures {
    std::optional<QSizeF> size;
    std::optional<std::pair<double, double>> ink;
};

// A text's ink depends also on its colour and on where it starts within a pixel: the same
// text a whole number of pixels away covers the same pixels moved, so a run of pictures draws
// each of its texts once and stamps it after.
struct TextKey {
    FaceText face;
    Rgb colour;
    double fractionX;
    double fractionY;

    bool operator<(const TextKey& other) const {
        return std::tie(fractionX, fractionY, colour, face) <
               std::tie(other.fractionX, other.fractionY, other.colour, other.face);
    }
};

// Rectangles relative to the whole pixel the text starts in.
struct PlacedStamp {
    QRect whole;  // what the text was drawn in
    QRect drawn;  // the part of it on the window
    InkStamp ink;
};

}  // namespace

// What texts drawn before measured and left as ink. A run has a few dozen; a surface drawing
// ever new texts starts afresh now and then.
struct ImageSurface::TextMemory {
    static constexpr std::size_t kMost = 1024;
    std::map<TextKey, PlacedStamp> stamps;
    std::map<FaceText, Measures> measures;

    template <typename Map>
    static Map& roomIn(Map& map) {
        if (map.size() >= kMost) map.clear();
        return map;
    }
};

ImageSurface::ImageSurface(int widthPixels, int heightPixels, double dpi)
    : image_(blankImage(QSize(widthPixels, heightPixels), dpi)),
      textMemory_(std::make_unique<TextMemory>()),
      metrics_(metricsDevice(dpi)),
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
    leaveBits();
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
    inBits_ = false;
    if (!image_.isNull()) {
        spare_ = std::move(image_);
        image_ = QImage();
    }
    if (window_.isEmpty() || startBits()) {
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
    if (!hasPixels() || !target.hasPixels()) {
        return;
    }
    // Pixels keep their printed size: a copy between resolutions scales them.
    const double scale = target.dpi_ / dpi_;
    const QRectF landing(QPointF(window_.topLeft()) * scale - QPointF(target.window_.topLeft()),
                         QSizeF(window_.size()) * scale);
    target.leaveBits();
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
    if (source.isEmpty() || !target.hasPixels()) {
        return;
    }
    const double scale = target.dpi_ / dpi_;
    const QRectF landing(0, 0, source.width() * scale, source.height() * scale);
    target.leaveBits();
    target.endPainting();
    QPainter painter(&target.image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
    painter.drawImage(landing, image(), source);
}

QByteArray ImageSurface::takePicture() const {
    if (inBits_) {
        if (!bmp_) {
            bmp_ = std::make_unique<PictureEncoder>("BMP");
        }
        return bmp_->encode(bits_.palette());
    }
    return palettePicture(image(), "BMP");
}

bool ImageSurface::startBits() {
    if (textAntialiasing_ || window_.isEmpty()) {
        return false;
    }
    endPainting();
    if (!image_.isNull()) {
        spare_ = std::move(image_);
        image_ = QImage();
    }
    bits_.reset(window_.size(), dotsPerMeter(dpi_));
    inBits_ = true;
    return true;
}

void ImageSurface::leaveBits() const {
    if (!inBits_) {
        return;
    }
    image_ = bits_.pixels(std::move(spare_));
    spare_ = QImage();
    inBits_ = false;
}

void ImageSurface::clear() {
    if (hasPixels() && startBits()) {
        return;
    }
    endPainting();
    image_.fill(Qt::white);
}

void ImageSurface::fillBar(double left, double top, double right, double bottom) {
    const DrawAttributes& a = attributes();
    if (inBits_ && a.fillKind == FillKind::Solid && bits_.holds(a.fillColour)) {
        bits_.fill(
            barPixels(unitTransform(dpi_, dpi_, window_.topLeft()), left, top, right, bottom),
            a.fillColour);
        return;
    }
    PaintedSurface::fillBar(left, top, right, bottom);
}

void ImageSurface::writeText(int x, int y, const QString& text) {
    if (inBits_ && writeTextAsBits(x, y, text)) {
        return;
    }
    PaintedSurface::writeText(x, y, text);
}

bool ImageSurface::writeTextAsBits(int x, int y, const QString& text) {
    const DrawAttributes& a = attributes();
    if (a.textBackground != kNoColour || a.textColour == kWhite || !bits_.holds(a.textColour)) {
        return false;
    }
    const QTransform units = unitTransform(dpi_, dpi_, window_.topLeft());
    const QPointF at = units.map(QPointF(x, y));
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    TextKey key{{text, a.font}, a.textColour, at.x() - pixel.x(), at.y() - pixel.y()};
    auto& kept = textMemory_->stamps;
    const QRect onWindow(QPoint(0, 0), window_.size());
    if (const auto found = kept.find(key); found != kept.end()) {
        // The same ink where the window cuts the text off alike.
        const PlacedStamp& placed = found->second;
        if (placed.whole.translated(pixel).intersected(onWindow) ==
                placed.drawn.translated(pixel) &&
            bits_.stamp(placed.ink, pixel + placed.drawn.topLeft())) {
            return true;
        }
    }
    // The text is drawn as on the window, into a cell of its own whose corner is a whole pixel
    // of the window, so its glyphs land on the same pixels.
    const TextPlacement placed = placeText(a, units, dpi_, x, y, text, metrics_);
    const QRect whole =
        placed.cell().adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
    const QRect drawn = whole.intersected(onWindow);
    if (drawn.isEmpty()) {
        return false;
    }
    if (textCell_.width() < drawn.width() || textCell_.height() < drawn.height()) {
        textPainter_.reset();
        textCell_ = blankImage(drawn.size().expandedTo(textCell_.size()), dpi_);
    }
    for (int row = 0; row < drawn.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(textCell_.scanLine(row));
        std::fill(line, line + drawn.width(), QRgb{0xFFFFFFFFu});
    }
    if (!textPainter_) {
        textPainter_ = std::make_unique<QPainter>(&textCell_);
    }
    textPainter_->save();
    UnitPainter cell(*textPainter_, dpi_, dpi_, window_.topLeft() + drawn.topLeft(), false);
    cell.writeText(a, x, y, text);
    textPainter_->restore();
    std::optional<InkStamp> ink = bits_.inkOf(textCell_, QRect(QPoint(0, 0), drawn.size()));
    if (!ink || !bits_.stamp(*ink, drawn.topLeft())) {
        return false;
    }
    const QPoint from = -pixel;
    TextMemory::roomIn(kept).insert_or_assign(
        std::move(key),
        PlacedStamp{whole.translated(from), drawn.translated(from), std::move(*ink)});
    return true;
}

void ImageSurface::paint(const std::function<void(UnitPainter&)>& operation) {
    if (!hasPixels()) {
        return;
    }
    leaveBits();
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
    leaveBits();
    endPainting();
    return image_;
}

// A symbol measures the same few texts in every picture of a run.
QSizeF ImageSurface::textSize(const QString& text) const {
    Measures& measures = TextMemory::roomIn(textMemory_->measures)[{text, attributes().font}];
    if (!measures.size) {
        measures.size = textSizeUnits(attributes().font, text, dpi_, metrics_);
    }
    return *measures.size;
}

std::pair<double, double> ImageSurface::inkRows(const QString& text) const {
    Measures& measures = TextMemory::roomIn(textMemory_->measures)[{text, attributes().font}];
    if (!measures.ink) {
        measures.ink = textInkUnits(attributes().font, text, dpi_, metrics_);
    }
    return *measures.ink;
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
