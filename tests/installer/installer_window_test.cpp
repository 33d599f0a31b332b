/*
 * Checks how the installer's main window places and scales its banner picture, how a package
 * colour value becomes a QColor, and how a wizard page heading is drawn. The bannerPlace cases and
 * the window test use the same 40 by 20 picture, so the window's placement can be compared with
 * the free function's grid of nine places. A helper encodes solid red PNGs, so every picture comes
 * from real image bytes.
 */
#include "installer/wizard/installer_window.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include "installer/wizard/banner_layout.h"
#include "installer/wizard/page_heading.h"
#include "package_fixtures.h"

namespace inst {
namespace {

// Encodes a solid red image of the given size as PNG bytes in memory; used wherever a header field
// or heading needs real picture bytes.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct PlaceCase {
    int position;
    QPoint place;
};

class BannerPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(BannerPlace, NinePlacesOfTheArea) {
    EXPECT_EQ(bannerPlace(GetParam().position, QSize(401, 301), QSize(40, 20)), GetParam().place);
}

// Positions 0 to 8 run row by row from the top left. With a 401 by 301 area and a 40 by 20
// picture, the middle column is (401 - 40) / 2 = 180 after integer division and the last column is
// 401 - 40 = 361. The rows are 0, (301 - 20) / 2 = 140 and 281.
INSTANTIATE_TEST_SUITE_P(Cases, BannerPlace,
                         testing::Values(PlaceCase{0, {0, 0}}, PlaceCase{1, {180, 0}},
                                         PlaceCase{2, {361, 0}}, PlaceCase{3, {0, 140}},
                                         PlaceCase{4, {180, 140}}, PlaceCase{5, {361, 140}},
                                         PlaceCase{6, {0, 281}}, PlaceCase{7, {180, 281}},
                                         PlaceCase{8, {361, 281}}));

TEST(InstallerWindow, CentredBannerStaysCentredOnResize) {
    PackageHeader h = test::samplePackage().header;
    h.bannerPicture = png({40, 20});
    h.bannerPosition = 4;
    InstallerWindow window(h);
    window.resize(400, 300);
    window.show();
    auto* banner = window.findChild<QLabel*>(u"宣传板图片框"_qs);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->geometry(), QRect(180, 140, 40, 20));
    window.resize(600, 500);
    // The resize recomputes the centre: (600 - 40) / 2 = 280 and (500 - 20) / 2 = 240. The
    // background label follows the full new size.
    EXPECT_EQ(banner->pos(), QPoint(280, 240));
    EXPECT_EQ(window.findChild<QLabel*>(u"背景标签"_qs)->geometry(), QRect(0, 0, 600, 500));
    EXPECT_EQ(window.windowTitle(), u"条码大师 安装"_qs);
}

TEST(InstallerWindow, BannerThatIsNoPictureIsNotShown) {
    PackageHeader h = test::samplePackage().header;
    h.bannerPicture = "not a picture";
    h.bannerPosition = 4;
    InstallerWindow window(h);
    window.show();
    // Bytes that do not decode as an image drop the position to -1 and hide the banner label, even
    // though the header asked for position 4.
    EXPECT_EQ(window.bannerPosition(), -1);
    EXPECT_FALSE(window.findChild<QLabel*>(u"宣传板图片框"_qs)->isVisible());
}

TEST(InstallerWindow, ColourRefIsBlueGreenRed) {
    // The reference holds red in its low byte: 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33.
    EXPECT_EQ(colourFromRef(0x00336699), QColor(0x99, 0x66, 0x33));
}

TEST(PageHeading, TitleIsRightAlignedInGreenOverGrey) {
    const QImage heading = drawPageHeading(png({10, 10}), u"许可协议"_qs);
    // The heading is 493 by 70 whatever the source picture's size. The 10 by 10 picture is
    // stretched over it, so its top-left pixel stays red.
    ASSERT_EQ(heading.size(), QSize(493, 70));
    int greenLeft = heading.width();
    int greenRight = -1;
    bool grey = false;
    // One pass over every pixel finds the leftmost and rightmost pure green pixel of the title and
    // whether any grey pixel appears at all.
    for (int y = 0; y < heading.height(); ++y) {
        for (int x = 0; x < heading.width(); ++x) {
            const QColor c = heading.pixelColor(x, y);
            if (c == QColor(45, 255, 45)) {
                greenLeft = std::min(greenLeft, x);
                greenRight = std::max(greenRight, x);
            }
            grey = grey || c == QColor(96, 96, 96);
        }
    }
    EXPECT_TRUE(grey);
    // The face ends about 55 pixels before the right edge; the picture is stretched behind.
    EXPECT_GT(greenRight, 493 - 55 - 8);
    EXPECT_LE(greenRight, 493 - 55);
    EXPECT_LT(greenLeft, greenRight);
    EXPECT_EQ(heading.pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace
}  // namespace inst
