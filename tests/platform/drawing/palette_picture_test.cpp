#include "composer/platform/drawing/palette_picture.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace cm {
namespace {

// An image of `count` distinct colours, in stripes, with a resolution of 300 dpi.
QImage stripes(int count, int width = 301) {
    QImage image(width, 7, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int colour = (x + y) % count;
            image.setPixel(x, y, qRgb(colour & 0xFF, (colour * 7) & 0xFF, colour >> 8));
        }
    }
    return image;
}

struct DepthCase {
    int colours;
    int bmpBits;  // bits a pixel in the BMP file
};

class PaletteDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PaletteDepth, SmallestDepthThatHoldsTheColoursExactly) {
    const QImage image = stripes(GetParam().colours);
    const QByteArray bmp = palettePicture(image, "BMP");
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), GetParam().bmpBits);
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), 11811);
    const QImage back = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
}

INSTANTIATE_TEST_SUITE_P(Colours, PaletteDepth,
                         ::testing::Values(DepthCase{1, 1}, DepthCase{2, 1}, DepthCase{3, 4},
                                           DepthCase{16, 4}, DepthCase{17, 8}, DepthCase{256, 8},
                                           DepthCase{257, 24}),
                         [](const auto& info) { return std::to_string(info.param.colours); });

// A blank picture (white alone, the colour that sorts last) and ink on white or white on ink,
// whatever the first pixel: each comes back as it went in, at one bit a pixel.
TEST(PalettePicture, EitherColourMayComeFirst) {
    for (const QRgb firstPixel : {qRgb(255, 255, 255), qRgb(0, 0, 0)}) {
        for (const bool blank : {true, false}) {
            QImage image(301, 5, QImage::Format_RGB32);
            image.fill(firstPixel);
            if (!blank) {
                for (int x = 1; x < image.width(); x += 3) {
                    image.setPixel(
                        x, 2, firstPixel == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                }
            }
            const QByteArray bmp = palettePicture(image, "BMP");
            EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 1);
            EXPECT_EQ(QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32), image)
                << "first " << std::hex << firstPixel << (blank ? " blank" : " drawn");
        }
    }
}

// Ink on white, one bit a pixel: a symbol of 943 x 688 pixels takes 82 kB, not 1.9 MB.
TEST(PalettePicture, InkOnWhiteIsOneBit) {
    QImage image(943, 688, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 100; x < 800; x += 9) {
        for (int y = 50; y < 600; ++y) image.setPixel(x, y, qRgb(0, 0x33, 0x66));
    }
    const QImage palette = smallestPalette(image);
    EXPECT_EQ(palette.format(), QImage::Format_Mono);
    EXPECT_EQ(palette.colorTable(), QList<QRgb>({qRgb(0, 0x33, 0x66), qRgb(255, 255, 255)}));
    EXPECT_EQ(palettePicture(image, "BMP").size(), 62 + 120 * 688);
}

}  // namespace
}  // namespace cm
