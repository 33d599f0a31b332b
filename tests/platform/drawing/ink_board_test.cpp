// Pictures of one ink on white kept as bits: the same pixels and the same file as pictures
// painted in 32 bits.
#include "composer/platform/drawing/ink_board.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/palette_picture.h"

namespace cm {
namespace {

constexpr Rgb kInk = 0x003366u;
constexpr int kDotsPerMeter = 11811;  // 300 dpi

struct InkRun {
    QRect pixels;
    Rgb colour;
};

// The runs painted in 32 bits, at 300 dpi.
QImage paintedRuns(QSize size, const std::vector<InkRun>& runs) {
    QImage model(size, QImage::Format_RGB32);
    model.setDotsPerMeterX(kDotsPerMeter);
    model.setDotsPerMeterY(kDotsPerMeter);
    model.fill(Qt::white);
    QPainter painter(&model);
    for (const InkRun& run : runs) painter.fillRect(run.pixels, QColor::fromRgb(run.colour));
    return model;
}

// A row of 150 pixels takes 20 bytes: runs near its end cannot be set eight bytes at a time.
TEST(InkBoard, RunsOfBitsCoverExactlyTheirPixels) {
    const QSize size(150, 5);
    const std::vector<InkRun> runs{
        {QRect(0, 0, 1, 5), kInk},      // the first pixel
        {QRect(7, 0, 2, 2), kInk},      // across a byte
        {QRect(5, 1, 66, 2), kInk},     // wider than eight bytes
        {QRect(63, 3, 2, 1), kInk},     // across the middle of a word
        {QRect(140, 0, 10, 5), kInk},   // up to the row's last pixel
        {QRect(-5, 3, 9, 9), kInk},     // partly off the board
        {QRect(20, 1, 30, 1), kWhite},  // white over ink
    };
    InkBoard board;
    board.reset(size, kDotsPerMeter);
    for (const InkRun& run : runs) {
        ASSERT_TRUE(board.holds(run.colour));
        board.fill(run.pixels, run.colour);
    }
    const QImage model = paintedRuns(size, runs);
    EXPECT_EQ(board.pixels({}), model);
    EXPECT_EQ(PictureEncoder("BMP").encode(board.palette()), palettePicture(model, "BMP"));
}

TEST(InkBoard, InkAllPaintedOverIsAPictureOfWhiteAlone) {
    InkBoard board;
    board.reset(QSize(33, 4), kDotsPerMeter);
    ASSERT_TRUE(board.holds(kInk));
    board.fill(QRect(3, 0, 20, 4), kInk);
    board.fill(QRect(0, 0, 33, 4), kWhite);
    const QImage model = paintedRuns(QSize(33, 4), {});
    EXPECT_EQ(board.palette().colorCount(), 1);
    EXPECT_EQ(PictureEncoder("BMP").encode(board.palette()), palettePicture(model, "BMP"));
}

TEST(InkBoard, OneInkOnlyAndStampsOnlyWhereTheyFit) {
    InkBoard board;
    board.reset(QSize(40, 6), kDotsPerMeter);
    ASSERT_TRUE(board.holds(kBlack));
    EXPECT_FALSE(board.holds(kInk));

    QImage cell(11, 2, QImage::Format_RGB32);
    cell.fill(Qt::white);
    cell.setPixel(0, 0, 0xFF000000u);
    cell.setPixel(8, 0, 0xFF000000u);
    cell.setPixel(10, 1, 0xFF000000u);
    const std::optional<InkStamp> ink = board.inkOf(cell, cell.rect());
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(board.stamp(*ink, QPoint(13, 1)));  // not on a byte's first pixel
    EXPECT_TRUE(board.stamp(*ink, QPoint(0, 4)));
    EXPECT_FALSE(board.stamp(*ink, QPoint(30, 0)));  // would reach past the right edge
    const QImage expected = paintedRuns(QSize(40, 6), {{QRect(13, 1, 1, 1), kBlack},
                                                       {QRect(21, 1, 1, 1), kBlack},
                                                       {QRect(23, 2, 1, 1), kBlack},
                                                       {QRect(0, 4, 1, 1), kBlack},
                                                       {QRect(8, 4, 1, 1), kBlack},
                                                       {QRect(10, 5, 1, 1), kBlack}});
    EXPECT_EQ(board.pixels({}), expected);

    cell.setPixel(4, 1, qRgb(128, 128, 128));
    EXPECT_FALSE(board.inkOf(cell, cell.rect()).has_value());
    EXPECT_EQ(board.pixels({}), expected);
}

struct BitsCase {
    double dpi;
    Rgb textColour;  // another colour than the bars' ink leaves the bits for 32-bit pixels
};

class PictureAsBits : public ::testing::TestWithParam<BitsCase> {};

// A symbol's kinds of parts: bars, a white bar over ink, texts starting at places within a
// pixel, turned text, and a large digit the window's edge cuts through.
void drawParts(Surface& s, Rgb textColour) {
    DrawAttributes& a = s.attributes();
    a.fillKind = FillKind::Solid;
    a.fillColour = kInk;
    s.fillBar(100.3, 50, 137.9, 1500);
    s.fillBar(140.2, 50, 160, 1700);
    s.fillBar(1000, 40, 3000.7, 1200);
    a.fillColour = kWhite;
    s.fillBar(1100, 300, 1300.4, 500);
    a.textColour = textColour;
    a.font.sizePt = 10;
    s.writeText(210, 1600, QStringLiteral("6"));
    s.writeText(377, 1600, QStringLiteral("9"));
    s.writeText(2000, 1550, QStringLiteral("顶部 Top"));
    a.font.angleTenths = 900;
    s.writeText(3500, 1900, QStringLiteral("Turned"));
    a.font.angleTenths = 0;
    a.font.sizePt = 40;
    s.writeText(-60, 20, QStringLiteral("8"));
}

TEST_P(PictureAsBits, IsThePicturePaintedInPixels) {
    const double dpi = GetParam().dpi;
    const QSize board(static_cast<int>(4000 * dpi / 2540), static_cast<int>(2200 * dpi / 2540));
    // The same drawing in windows a whole number of pixels apart reuses the texts' ink.
    const std::vector<QRect> windows{QRect(QPoint(5, 3), board - QSize(20, 10)),
                                     QRect(QPoint(8, 5), board - QSize(20, 10)),
                                     QRect(QPoint(0, 0), board)};
    ImageSurface bits(1, 1, dpi);
    ImageSurface pixels(1, 1, dpi);
    bits.setTextAntialiasing(false);
    pixels.setTextAntialiasing(false);
    for (const QRect& window : windows) {
        bits.setWindow(board, window);
        pixels.setWindow(board, window);
        pixels.image();  // from here on its drawing is painted in 32 bits
        drawParts(bits, GetParam().textColour);
        drawParts(pixels, GetParam().textColour);
        EXPECT_EQ(bits.takePicture(), pixels.takePicture()) << window.x() << "," << window.y();
        EXPECT_EQ(bits.image(), pixels.image());
    }
}

INSTANTIATE_TEST_SUITE_P(InkBoard, PictureAsBits,
                         ::testing::Values(BitsCase{200, kInk}, BitsCase{300, kInk},
                                           BitsCase{600, kInk}, BitsCase{300, 0xCC0000u}));

}  // namespace
}  // namespace cm
