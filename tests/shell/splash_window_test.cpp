/*
 * Tests the splash dialog's fixed size, its modality, its picture, and the label text: the maker's
 * three lines followed by a version line. A parameterised test checks that the dialog closes with
 * an accepted result on a timer tick, a left click on the dialog, or a left click on the picture.
 * A last test checks that right clicks leave it open.
 */
#include "composer/shell/splash_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "composer/shell/maker_info.h"

namespace cm {
namespace {

// The maker's name, site and mail address, in the order the expected label text joins them with
// newlines.
const MakerInfo kMaker{QStringLiteral("某某条码工作室"), QStringLiteral("https://example.org/"),
                       QStringLiteral("mail@example.org")};

TEST(SplashWindowTest, ShowsPictureAndFourLinesEndingInTheVersion) {
    SplashWindow splash(kMaker);
    EXPECT_EQ(splash.size(), QSize(549, 299));
    EXPECT_TRUE(splash.isModal());
    auto* picture = splash.findChild<QLabel*>(QStringLiteral("图片框1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 549, 208));
    EXPECT_EQ(picture->pixmap().size(), QSize(549, 208));
    auto* text = splash.findChild<QLabel*>(QStringLiteral("版权文字"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              QStringLiteral("某某条码工作室\nhttps://example.org/\nmail@example.org\n版本: 5.0 "));
    // The close timer is reachable from outside, so tests can read its interval and fire it at
    // once instead of waiting four seconds.
    EXPECT_EQ(splash.closeTimer().interval(), 4000);
    EXPECT_EQ(splash.closeTimer().objectName(), QStringLiteral("时钟1"));
}

enum class Closer { TimerTick, ClickOnWindow, ClickOnPicture };

class SplashCloseTest : public testing::TestWithParam<Closer> {};

TEST_P(SplashCloseTest, ClosesOnTheTickOrALeftClick) {
    SplashWindow splash(kMaker);
    splash.show();
    ASSERT_TRUE(splash.closeTimer().isActive());
    switch (GetParam()) {
        case Closer::TimerTick: {
            // A QTimerEvent that carries the timer's own id, sent straight to the QTimer, makes it
            // emit timeout at once, the same path as a real expiry.
            QTimerEvent tick(splash.closeTimer().timerId());
            QCoreApplication::sendEvent(&splash.closeTimer(), &tick);
            break;
        }
        case Closer::ClickOnWindow:
            // The point (20, 250) lies below the 208-pixel-high picture, so this click reaches the
            // dialog itself, not the label.
            QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(20, 250));
            break;
        case Closer::ClickOnPicture:
            QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("图片框1")), Qt::LeftButton);
            break;
    }
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Ways, SplashCloseTest,
                         testing::Values(Closer::TimerTick, Closer::ClickOnWindow,
                                         Closer::ClickOnPicture));

// Neither a right click on the dialog nor one on the picture counts as a closing click.
TEST(SplashWindowTest, RightClickLeavesItOpen) {
    SplashWindow splash(kMaker);
    splash.show();
    QTest::mouseClick(&splash, Qt::RightButton, {}, QPoint(20, 250));
    QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("图片框1")), Qt::RightButton);
    EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace cm
