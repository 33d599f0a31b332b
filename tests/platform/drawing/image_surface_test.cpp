/*
 * Exercises ImageSurface, a raster surface whose coordinates are drawing units of 2540 to the
 * inch, checking where fills, bars, text, pens, shapes and scaled pictures land in pixels across
 * resolutions. It also covers the conversions between units and pixels, windows onto a larger
 * board, the BMP bytes from takePicture, copies between surfaces, clearing, resizing and the
 * default attributes. Each test builds its own surface, sets pen, fill and font through
 * attributes() before drawing, and reads the result back through image(), mostly with the
 * isColour, darkBounds and darkOutside helpers.
 */
#include "composer/platform/drawing/image_surface.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <vector>

#include "composer/platform/drawing/surface.h"

namespace cm {
namespace {

// At 2540 dpi one drawing unit is exactly one pixel.
constexpr double kUnitDpi = 2540.0;

// Masks off the alpha byte of the QRgb pixel, so an opaque 0xFF102030 pixel matches the Rgb
// 0x102030.
bool isColour(const ImageSurface& s, int x, int y, Rgb colour) {
    return (s.image().pixel(x, y) & 0xFFFFFFu) == colour;
}

// Sets the kind as well as the colour, because a fill whose kind is FillKind::None paints nothing
// (see FillKindNonePaintsNothing).
void solidFill(Surface& s, Rgb colour) {
    s.attributes().fillKind = FillKind::Solid;
    s.attributes().fillColour = colour;
}

TEST(ImageSurface, FillCoversLeftTopButNotRightBottom) {
    ImageSurface s(60, 60, kUnitDpi);
    solidFill(s, kBlack);
    s.fillRect(10, 20, 30, 50);
    struct Probe {
        int x, y;
        bool dark;
    };
    // At one pixel per unit, fillRect(10, 20, 30, 50) should cover x 10..29 and y 20..49, so the
    // first two probes are the inner corners and the other four lie one pixel outside each edge.
    constexpr Probe probes[] = {{10, 20, true},  {29, 49, true},  {9, 20, false},
                                {10, 19, false}, {30, 49, false}, {29, 50, false}};
    for (const Probe& p : probes) {
        EXPECT_EQ(isColour(s, p.x, p.y, kBlack), p.dark) << p.x << "," << p.y;
    }
}

struct BarCase {
    double left, right;
    int firstPixel, endPixel;  // the bar covers [firstPixel, endPixel)
};

// At 600 dpi a pixel is 4.2333 units: each edge goes to the nearest pixel boundary on its own.
TEST(ImageSurface, BarEdgesGoToTheNearestPixel) {
    // Each edge is rounded on its own: 2.2 units is 0.52 px and rounds to 1, while 6.4 units is
    // 1.51 px and rounds to 2, so only pixel 1 is dark; 8.0 and 8.2 both round to 2, which leaves
    // an empty bar.
    constexpr BarCase cases[] = {
        {0, 4.2, 0, 1},          // 0.99 px
        {2.2, 6.4, 1, 2},        // 0.52 .. 1.51 px
        {2.0, 6.3, 0, 1},        // 0.47 .. 1.49 px
        {100.5, 133.5, 24, 32},  // 23.74 .. 31.54 px
        {8.0, 8.2, 2, 2},        // under half a pixel wide: nothing
    };
    for (const BarCase& c : cases) {
        // Each case gets a fresh surface so an earlier bar cannot show up in this check; row 1
        // lies well inside the bar's height of 100 units, which the 3-row surface clips.
        ImageSurface s(40, 3, 600);
        solidFill(s, kBlack);
        s.fillBar(c.left, 0, c.right, 100);
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(isColour(s, x, 1, kBlack), x >= c.firstPixel && x < c.endPixel)
                << c.left << ".." << c.right << " at pixel " << x;
        }
    }
}

// A window of a larger board paints exactly the board's pixels that it holds.
TEST(ImageSurface, AWindowHoldsThePixelsOfTheBoard) {
    ImageSurface board(200, 100, 600);
    ImageSurface window(1, 1, 600);
    // The window surface stands for the whole 200 x 100 board in units but keeps only the 80 x 50
    // pixels at (37, 11), so its width in units matches the board's.
    window.setWindow(QSize(200, 100), QRect(37, 11, 80, 50));
    EXPECT_EQ(window.widthUnits(), board.widthUnits());
    EXPECT_EQ(window.image().size(), QSize(80, 50));
    // At 600 dpi the bar starts near pixel 40 and the rectangle runs from about pixel 71 to pixel
    // 212, past the window's right edge at 117, so the window must round and clip edges in board
    // pixels.
    for (Surface* s : {static_cast<Surface*>(&board), static_cast<Surface*>(&window)}) {
        solidFill(*s, 0x102030u);
        s->fillBar(170.3, 50.2, 333.3, 180.9);
        s->fillRect(300, 70, 900, 90);
    }
    EXPECT_EQ(window.image(), board.image().copy(37, 11, 80, 50));
    // An empty window rectangle leaves a null image; the fillBar after it checks that drawing with
    // nothing to paint on is harmless.
    window.setWindow(QSize(200, 100), QRect());
    EXPECT_TRUE(window.image().isNull());
    window.fillBar(0, 0, 100, 100);  // nothing to paint on, no harm
}

// Fill kind None leaves the fillRect and the rectangle's inside white, while the rectangle's
// outline still comes from the default pen.
TEST(ImageSurface, FillKindNonePaintsNothing) {
    ImageSurface s(20, 20, kUnitDpi);
    s.attributes().fillKind = FillKind::None;
    s.attributes().fillColour = kBlack;
    s.fillRect(0, 0, 20, 20);
    s.rectangle(2, 2, 18, 18);
    EXPECT_TRUE(isColour(s, 0, 0, kWhite));
    EXPECT_TRUE(isColour(s, 10, 10, kWhite));
    EXPECT_TRUE(isColour(s, 2, 10, kBlack));  // the outline still draws
}

class AdjacentFills : public ::testing::TestWithParam<double> {};

// Bars of 0.33 mm side by side, at resolutions where their edges fall between pixels: every pixel
// of the run belongs to exactly one bar, none is left light or blended.
TEST_P(AdjacentFills, MeetWithoutSeam) {
    const double dpi = GetParam();
    ImageSurface s(400, 4, dpi);
    // 33 units is 1.25 px at 96 dpi, so bar edges land between pixels; because each edge rounds on
    // its own, bar i ends on the exact pixel where bar i+1 begins.
    constexpr int kModule = 33;
    constexpr Rgb kColours[] = {0xFF0000u, 0x0000FFu};
    constexpr int kBars = 40;
    for (int i = 0; i < kBars; ++i) {
        solidFill(s, kColours[i % 2]);
        s.fillRect(i * kModule, 0, (i + 1) * kModule, 100);
    }
    // The run ends at 40 * 33 = 1320 units, converted with the same rounding the fills use; the
    // pixel at that position must stay white, so the run does not spill.
    const int end = s.unitsToPixels(kBars * kModule, LengthAxis::Horizontal);
    for (int x = 0; x < end; ++x) {
        EXPECT_TRUE(isColour(s, x, 1, kColours[0]) || isColour(s, x, 1, kColours[1]))
            << "pixel " << x << " at " << dpi << " dpi";
    }
    EXPECT_TRUE(isColour(s, end, 1, kWhite));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, AdjacentFills, ::testing::Values(96.0, 203.0, 300.0, 600.0));

struct Conversion {
    long long units;
    double dpi;
    int pixels;
};

class UnitConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(UnitConversion, UsesTheSurfaceResolution) {
    const Conversion c = GetParam();
    const ImageSurface s(1, 1, c.dpi);
    EXPECT_EQ(s.unitsToPixels(c.units, LengthAxis::Horizontal), c.pixels);
    EXPECT_EQ(s.unitsToPixels(c.units, LengthAxis::Vertical), c.pixels);
    // The conversion back may be off by up to one pixel's worth of units: 2540 / 600 = 4.23 units
    // at 600 dpi.
    EXPECT_NEAR(s.pixelsToUnits(c.pixels, LengthAxis::Vertical), c.units, 2540.0 / c.dpi);
}

// 32767 and 32768 both give 7740 px at 600 dpi (7740.2 and 7740.5 before rounding), so lengths
// that cross the 16-bit signed limit do not wrap.
INSTANTIATE_TEST_SUITE_P(Lengths, UnitConversion,
                         ::testing::Values(Conversion{2540, 96, 96}, Conversion{2540, 600, 600},
                                           Conversion{32767, 600, 7740},
                                           Conversion{32768, 600, 7740},
                                           Conversion{42000, 600, 9921},
                                           Conversion{42000, 2540, 42000},
                                           Conversion{100000, 300, 11811}));

TEST(ImageSurface, DrawsBeyondSixteenBitLengths) {
    // 42000 rows is more than 32767, and at 2540 dpi the fill of the last 100 units covers exactly
    // rows 41900..41999.
    ImageSurface s(10, 42000, kUnitDpi);  // an A3 page's height at one pixel per unit
    EXPECT_EQ(s.heightUnits(), 42000);
    solidFill(s, kBlack);
    s.fillRect(0, 41900, 10, 42000);
    EXPECT_TRUE(isColour(s, 5, 41999, kBlack));
    EXPECT_TRUE(isColour(s, 5, 41900, kBlack));
    EXPECT_TRUE(isColour(s, 5, 41899, kWhite));
}

struct BmpCase {
    double dpi;
    qint32 dotsPerMeter;
};

class PictureHeader : public ::testing::TestWithParam<BmpCase> {};

TEST_P(PictureHeader, RecordsTheResolution) {
    const BmpCase c = GetParam();
    const ImageSurface s(37, 21, c.dpi);
    const QByteArray bmp = s.takePicture();
    // 54 bytes are the 14-byte BMP file header plus the 40-byte info header, so every offset read
    // below is in range.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // Reads a little-endian 32-bit field: offset 2 is the file size, 18 and 22 are width and
    // height, and 38 and 42 are pixels per metre.
    const auto field = [&](int offset) {
        return qFromLittleEndian<qint32>(bmp.constData() + offset);
    };
    EXPECT_EQ(field(2), bmp.size());  // file size
    EXPECT_EQ(field(18), 37);         // width
    EXPECT_EQ(field(22), 21);         // height
    EXPECT_EQ(field(38), c.dotsPerMeter);
    EXPECT_EQ(field(42), c.dotsPerMeter);
}

// Pixels per metre are dpi / 0.0254 rounded: 300 dpi gives 11811.02, so 11811, and 96 dpi gives
// 3779.5, so 3780.
INSTANTIATE_TEST_SUITE_P(Resolutions, PictureHeader,
                         ::testing::Values(BmpCase{96, 3780}, BmpCase{300, 11811},
                                           BmpCase{600, 23622}));

TEST(ImageSurface, CopyBetweenResolutionsKeepsTrueSize) {
    ImageSurface source(600, 600, 600);
    solidFill(source, kBlack);
    source.fillRect(1000, 1000, 2000, 2000);  // a 10 mm square
    ImageSurface target(300, 300, 300);
    // Per the comment below, the 2000-unit square from (500, 500) lands at the target's origin;
    // 500 units at 300 dpi is 59.06 px and 1500 units is 177.2 px, and the probes stay two or
    // three pixels clear of those edges to allow for resampling.
    source.copyRectTo(target, 500, 500, 2000, 2000);
    // The square starts 5 mm from the target's origin and is still 10 mm wide: 59 to 177 pixels.
    EXPECT_TRUE(isColour(target, 60, 60, kBlack));
    EXPECT_TRUE(isColour(target, 176, 176, kBlack));
    EXPECT_TRUE(isColour(target, 57, 100, kWhite));
    EXPECT_TRUE(isColour(target, 179, 100, kWhite));
}

TEST(ImageSurface, CopyAtTheSameResolutionIsExact) {
    ImageSurface source(50, 50, kUnitDpi);
    solidFill(source, 0x123456u);
    source.fillRect(10, 10, 20, 20);
    ImageSurface target(50, 50, kUnitDpi);
    // At equal resolutions the 10 x 10 region from (10, 10) lands at the target's origin pixel for
    // pixel, and the pixel just past it stays white.
    source.copyRectTo(target, 10, 10, 10, 10);
    EXPECT_TRUE(isColour(target, 0, 0, 0x123456u));
    EXPECT_TRUE(isColour(target, 9, 9, 0x123456u));
    EXPECT_TRUE(isColour(target, 10, 10, kWhite));
    ImageSurface whole(50, 50, kUnitDpi);
    source.copyTo(whole);
    EXPECT_EQ(whole.image(), source.image());
}

TEST(ImageSurface, ClearPaintsWhite) {
    ImageSurface s(10, 10, kUnitDpi);
    solidFill(s, kBlack);
    s.fillRect(0, 0, 10, 10);
    s.clear();
    EXPECT_TRUE(isColour(s, 5, 5, kWhite));
}

TEST(ImageSurface, ResizeKeepsTheDrawingAndResolution) {
    ImageSurface s(10, 10, 600);
    solidFill(s, kBlack);
    // 43 units at 600 dpi is 10.16 px, so the square covers pixels 0..9; after resize, (15, 25)
    // lies in the newly added area, which must be white.
    s.fillRect(0, 0, 43, 43);  // about 10 pixels at 600 dpi
    s.resize(20, 30);
    EXPECT_EQ(s.image().size(), QSize(20, 30));
    EXPECT_EQ(s.dpiX(), 600);
    EXPECT_TRUE(isColour(s, 0, 0, kBlack));
    EXPECT_TRUE(isColour(s, 15, 25, kWhite));
}

// Dark pixels within [x0, x1) x [y0, y1), and the count of dark pixels outside it.
int darkOutside(const ImageSurface& s, const QRect& box) {
    int outside = 0;
    for (int y = 0; y < s.image().height(); ++y) {
        for (int x = 0; x < s.image().width(); ++x) {
            if (qGray(s.image().pixel(x, y)) < 128 && !box.contains(x, y)) {
                ++outside;
            }
        }
    }
    return outside;
}

// Joins 1 x 1 rectangles of the dark pixels; with none, the result stays a null QRect and
// isEmpty() is true.
QRect darkBounds(const ImageSurface& s) {
    QRect bounds;
    for (int y = 0; y < s.image().height(); ++y) {
        for (int x = 0; x < s.image().width(); ++x) {
            if (qGray(s.image().pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

class TextSize : public ::testing::TestWithParam<double> {};

// 24 points are 24/72 inch at every resolution; a line of text is a little taller than its size.
TEST_P(TextSize, IsTrueSizeAtEveryResolution) {
    ImageSurface s(10, 10, GetParam());
    s.attributes().font.sizePt = 24;
    const int height = s.textHeight(QStringLiteral("8"));
    // 24 pt is 24/72 inch, which in integer arithmetic is 846 units; the line height must lie
    // between 846 and 1.5 times that.
    EXPECT_GT(height, 2540 * 24 / 72);
    EXPECT_LT(height, 2540 * 24 / 72 * 3 / 2);
    const int width = s.textWidth(QStringLiteral("8888"));
    // Eight digits should measure twice four digits within 5%, so width grows in proportion to the
    // text.
    EXPECT_NEAR(s.textWidth(QStringLiteral("88888888")), 2 * width, width / 20);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TextSize, ::testing::Values(96.0, 300.0, 600.0, 1200.0));

TEST(ImageSurface, TextSizeAgreesAcrossResolutions) {
    ImageSurface screen(10, 10, 96);
    ImageSurface print(10, 10, 600);
    for (Surface* s : {static_cast<Surface*>(&screen), static_cast<Surface*>(&print)}) {
        s->attributes().font.sizePt = 12;
    }
    const QString text = QStringLiteral("6901234567892");
    // The same 12 pt text measured at 96 and at 600 dpi must agree in units within 10%.
    EXPECT_NEAR(screen.textWidth(text), print.textWidth(text), print.textWidth(text) / 10);
    EXPECT_NEAR(screen.textHeight(text), print.textHeight(text), print.textHeight(text) / 10);
}

// One surface measures text after text in changing faces: each measure is the face's own.
TEST(ImageSurface, MeasuresFollowTheFace) {
    // Five faces, all copies of a sans face: the plain one, one at 20 pt, a bold one, a mono one
    // and an italic one.
    const auto faces = [] {
        FontSpec sans;
        sans.name = QStringLiteral("Liberation Sans");
        std::vector<FontSpec> list(5, sans);
        list[1].sizePt = 20;
        list[2].bold = true;
        list[3].name = QStringLiteral("Liberation Mono");
        list[4].italic = true;
        return list;
    }();
    const QString text = QStringLiteral("Wide 689");
    ImageSurface reused(10, 10, 600);
    // Two rounds make every face follow a different one on the reused surface, including plain
    // after italic, so a measure left over from the previous face would differ from the fresh
    // surface's.
    for (int round = 0; round < 2; ++round) {
        for (const FontSpec& face : faces) {
            ImageSurface fresh(10, 10, 600);
            fresh.attributes().font = face;
            reused.attributes().font = face;
            EXPECT_EQ(reused.textWidth(text), fresh.textWidth(text)) << face.sizePt;
            EXPECT_EQ(reused.textHeight(text), fresh.textHeight(text)) << face.sizePt;
            EXPECT_EQ(reused.textInk(text).bottom, fresh.textInk(text).bottom) << face.sizePt;
        }
    }
    ImageSurface plain(10, 10, 600);
    ImageSurface bold(10, 10, 600);
    plain.attributes().font = faces[0];
    bold.attributes().font = faces[2];
    // Plain and bold must measure differently, otherwise the comparisons above could not notice a
    // face change being ignored.
    EXPECT_NE(plain.textWidth(text), bold.textWidth(text));
}

TEST(ImageSurface, WritesTextFromItsTopLeftWithinItsExtent) {
    ImageSurface s(400, 200, 600);
    s.attributes().font.sizePt = 20;
    const QString text = QStringLiteral("690123");
    s.writeText(500, 400, text);
    // The box starts at the writing point and spans the measured text; the extra pixel on each
    // side absorbs rounding.
    const QRect box(s.unitsToPixels(500, LengthAxis::Horizontal),
                    s.unitsToPixels(400, LengthAxis::Vertical),
                    s.unitsToPixels(s.textWidth(text), LengthAxis::Horizontal) + 1,
                    s.unitsToPixels(s.textHeight(text), LengthAxis::Vertical) + 1);
    EXPECT_FALSE(darkBounds(s).isEmpty());
    EXPECT_EQ(darkOutside(s, box), 0);
}

TEST(ImageSurface, TextBackgroundFillsTheTextBox) {
    ImageSurface s(200, 100, 600);
    // A text background colour fills the text box from its top-left corner; with kNoColour the
    // corner stays white.
    s.attributes().textBackground = 0x00FF00u;
    s.writeText(0, 0, QStringLiteral("1"));
    EXPECT_TRUE(isColour(s, 0, 0, 0x00FF00u));
    s.clear();
    s.attributes().textBackground = kNoColour;
    s.writeText(0, 0, QStringLiteral("1"));
    EXPECT_TRUE(isColour(s, 0, 0, kWhite));
}

TEST(ImageSurface, TextAtNinetyDegreesRunsUpwards) {
    ImageSurface s(300, 300, 600);
    s.attributes().font.sizePt = 14;
    // 900 tenths is 90 degrees: written at (1000, 1200), the ink must lie right of x and above y
    // and be taller than it is wide.
    s.attributes().font.angleTenths = 900;
    s.writeText(1000, 1200, QStringLiteral("123456"));
    const QRect bounds = darkBounds(s);
    const int x = s.unitsToPixels(1000, LengthAxis::Horizontal);
    const int y = s.unitsToPixels(1200, LengthAxis::Vertical);
    EXPECT_GE(bounds.left(), x);
    EXPECT_LE(bounds.bottom(), y);
    EXPECT_GT(bounds.height(), bounds.width());
}

TEST(ImageSurface, ThinnestPenDrawsOnePixelLines) {
    ImageSurface s(40, 40, 600);
    s.attributes().penWidth = 0;
    // y = 85 units is 20.08 px at 600 dpi, so a pen of width 0 must darken row 20 alone in column
    // 20.
    s.line(0, 85, 169, 85);  // about row 20 at 600 dpi
    int darkRows = 0;
    for (int y = 0; y < 40; ++y) {
        darkRows += qGray(s.image().pixel(20, y)) < 128 ? 1 : 0;
    }
    EXPECT_EQ(darkRows, 1);
}

TEST(ImageSurface, DottedPenLeavesGaps) {
    ImageSurface s(100, 10, kUnitDpi);
    s.attributes().penKind = PenKind::Dotted;
    s.line(0, 5, 100, 5);
    int dark = 0;
    for (int x = 0; x < 100; ++x) {
        dark += qGray(s.image().pixel(x, 5)) < 128 ? 1 : 0;
    }
    // A dotted line across 100 pixels leaves between 20 and 80 of them dark.
    EXPECT_GT(dark, 20);
    EXPECT_LT(dark, 80);
}

TEST(ImageSurface, WidePenIsMeasuredInUnits) {
    ImageSurface s(100, 100, kUnitDpi);
    // A pen 10 units wide is 10 px at this resolution, centred on y = 50, so rows 46 and 54 are
    // dark and row 40 is white.
    s.attributes().penWidth = 10;
    s.line(0, 50, 100, 50);
    EXPECT_TRUE(isColour(s, 50, 46, kBlack));
    EXPECT_TRUE(isColour(s, 50, 54, kBlack));
    EXPECT_TRUE(isColour(s, 50, 40, kWhite));
}

TEST(ImageSurface, ShapesFillTheirInteriorAndOutlineWithThePen) {
    ImageSurface s(100, 100, kUnitDpi);
    s.attributes().penColour = 0xFF0000u;
    solidFill(s, 0x0000FFu);
    // The ellipse inside 10..90 is filled blue and outlined in red; (12, 12) lies outside the
    // curve and (10, 50) is on its left edge.
    s.ellipse(10, 10, 90, 90);
    EXPECT_TRUE(isColour(s, 50, 50, 0x0000FFu));
    EXPECT_TRUE(isColour(s, 12, 12, kWhite));  // outside the curve
    EXPECT_TRUE(isColour(s, 10, 50, 0xFF0000u));
    s.clear();
    // With corner radii of 40 the corner pixel (11, 11) is cut away, while the top edge keeps the
    // red pen and the inside the blue fill.
    s.roundedRectangle(10, 10, 90, 90, 40, 40);
    EXPECT_TRUE(isColour(s, 11, 11, kWhite));  // cut corner
    EXPECT_TRUE(isColour(s, 50, 10, 0xFF0000u));
    EXPECT_TRUE(isColour(s, 50, 50, 0x0000FFu));
}

TEST(ImageSurface, PictureIsScaledIntoTheRectangle) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0, 0));
    ImageSurface s(100, 100, kUnitDpi);
    // The 2 x 2 picture is stretched to 50 x 30 at (10, 20), so it covers pixels 10..59 by 20..49.
    s.drawPicture(picture, 10, 20, 50, 30);
    EXPECT_TRUE(isColour(s, 10, 20, 0xFF0000u));
    EXPECT_TRUE(isColour(s, 59, 49, 0xFF0000u));
    EXPECT_TRUE(isColour(s, 60, 49, kWhite));
    EXPECT_TRUE(isColour(s, 59, 50, kWhite));
}

TEST(ImageSurface, DefaultAttributes) {
    const ImageSurface s(1, 1, 96);
    const DrawAttributes& a = s.attributes();
    EXPECT_EQ(a.penKind, PenKind::Solid);
    EXPECT_EQ(a.drawMode, 12);  // copy the pen
    EXPECT_EQ(a.penWidth, 0);
    EXPECT_EQ(a.penColour, 0x000000u);
    EXPECT_EQ(a.fillKind, FillKind::Solid);
    EXPECT_EQ(a.fillColour, 0xFFFFFFu);
    EXPECT_EQ(a.textColour, 0x000000u);
    EXPECT_EQ(a.textBackground, 0xFF000000u);  // transparent
    EXPECT_EQ(a.font.name, QStringLiteral("宋体"));
    EXPECT_EQ(a.font.sizePt, 9);
    EXPECT_EQ(a.font.angleTenths, 0);
}

}  // namespace
}  // namespace cm
