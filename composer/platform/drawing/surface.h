#pragma once
// The drawing surface: one set of operations for on-screen buffers, pictures and printer pages.
// Lengths are drawing units of 0.01 mm, x to the right and y downwards from the top-left corner.
// Callers truncate their floating-point positions before handing them over.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QPainter;

namespace cm {

// 0xRRGGBB. kNoColour marks a transparent text background.
using Rgb = std::uint32_t;
inline constexpr Rgb kNoColour = 0xFF000000u;
inline constexpr Rgb kBlack = 0x000000u;
inline constexpr Rgb kWhite = 0xFFFFFFu;

enum class PenKind { None = 0, Solid = 1, Dotted = 3 };
enum class FillKind { None = 0, Solid = 1 };
inline constexpr int kCopyDrawMode = 12;

struct FontSpec {
    int angleTenths = 0;  // tenths of a degree, counter-clockwise
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double sizePt = 9;
    QString name = QStringLiteral("宋体");
};

// Settable in any order; the defaults are those of a fresh surface.
struct DrawAttributes {
    PenKind penKind = PenKind::Solid;
    int drawMode = kCopyDrawMode;
    int penWidth = 0;  // units; 0 is the thinnest line the device draws
    Rgb penColour = kBlack;
    FillKind fillKind = FillKind::Solid;
    Rgb fillColour = kWhite;
    Rgb textColour = kBlack;
    Rgb textBackground = kNoColour;
    FontSpec font;
};

enum class LengthAxis { Horizontal, Vertical };

// Where a text's ink lies, in units below the top-left point it is written at.
struct TextInk {
    int top = 0;
    int bottom = 0;
};

class Surface {
public:
    virtual ~Surface() = default;

    DrawAttributes& attributes() { return attributes_; }
    const DrawAttributes& attributes() const { return attributes_; }

    // Paints the whole surface with its background colour (white).
    virtual void clear() = 0;
    // Interior in the fill; no outline; nothing with fill kind none. Never antialiased, so
    // adjacent bars meet without a seam.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    // A bar of a symbol in the fill colour, its edges at the exact positions rounded to the
    // nearest device pixel (never truncated to units first), so every edge of a symbol lies
    // within half a pixel of its ideal place and equal modules differ by at most one pixel.
    virtual void fillBar(double left, double top, double right, double bottom) = 0;
    // Outline with the pen, interior with the fill.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void roundedRectangle(int left, int top, int right, int bottom, int cornerWidth,
                                  int cornerHeight) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Top-left of the text at (x, y), in the font, text colour and text background.
    virtual void writeText(int x, int y, const QString& text) = 0;
    void writeInteger(int x, int y, long long value) { writeText(x, y, QString::number(value)); }
    virtual int textWidth(const QString& text) = 0;
    virtual int textHeight(const QString& text) = 0;
    // The rows the glyphs actually cover, which a face's line height only bounds.
    virtual TextInk textInk(const QString& text) = 0;
    // The picture scaled into the rectangle.
    virtual void drawPicture(const QImage& picture, int x, int y, int width, int height) = 0;

    // Drawing-area size in units.
    virtual int widthUnits() const = 0;
    virtual int heightUnits() const = 0;

    // Resolution of this surface in dots per inch; conversions use it, never the screen's.
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    // The position nearest to x (units, across) where a whole pixel starts, on surfaces made of
    // pixels; x itself on paper.
    virtual double alignedToPixels(double x) const { return x; }
    int unitsToPixels(long long units, LengthAxis axis) const;
    long long pixelsToUnits(int pixels, LengthAxis axis) const;

private:
    DrawAttributes attributes_;
};

class UnitPainter;

// A surface drawn through a QPainter: the drawing operations live here once, for pictures and
// paper alike.
class PaintedSurface : public Surface {
public:
    void fillRect(int left, int top, int right, int bottom) final;
    void fillBar(double left, double top, double right, double bottom) override;
    void rectangle(int left, int top, int right, int bottom) final;
    void roundedRectangle(int left, int top, int right, int bottom, int cornerWidth,
                          int cornerHeight) final;
    void ellipse(int left, int top, int right, int bottom) final;
    void line(int x1, int y1, int x2, int y2) final;
    void writeText(int x, int y, const QString& text) override;
    int textWidth(const QString& text) final;
    int textHeight(const QString& text) final;
    TextInk textInk(const QString& text) final;
    void drawPicture(const QImage& picture, int x, int y, int width, int height) final;

protected:
    // Runs the operation on a painter working in units; not at all when there is nothing to
    // paint on.
    virtual void paint(const std::function<void(UnitPainter&)>& operation) = 0;
    virtual QSizeF textSize(const QString& text) const = 0;
    // Top and bottom of the ink in units below the text's top.
    virtual std::pair<double, double> inkRows(const QString& text) const = 0;
};

}  // namespace cm
