/*
 * Tests start-up through StartupPorts, whose hooks here log their own names and return canned
 * values, so each test can check which steps ran and in what order. A refused instance marker ends
 * start-up after one warning, with no settings and no files written. Otherwise the marker, digit
 * font, splash and font-family steps run in turn and fill the main window's font boxes and status
 * bar. RealPortsTest swaps in the platform's instance lock and font installer, working on
 * temporary folders. The status texts and the Qt translation loader are also checked on their own.
 */
#include "composer/shell/startup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QTest>
#include <QTimer>

#include "composer/platform/system/digit_font.h"
#include "composer/platform/system/instance_lock.h"
#include "composer/shell/composition_panel.h"
#include "composer/shell/splash_window.h"
#include "composer/shell/status_bar.h"
#include "composer/shell/status_texts.h"
#include "tests/shell/shell_fakes.h"

namespace cm::test {
namespace {

class StartupTest : public testing::Test {
protected:
    // Builds new ports on each call, and every hook captures this, so the ports must not outlive
    // the fixture. Set markerFree_ and families_ before calling, because the hooks read them when
    // start-up runs.
    StartupPorts ports() {
        return StartupPorts{
            rig_.services,
            rig_.random,
            [this] {
                log_.push_back("marker");
                return markerFree_;
            },
            [this] { log_.push_back("font"); },
            [this] {
                log_.push_back("families");
                return families_;
            },
            [this](SplashWindow& splash) {
                log_.push_back("splash");
                splashInterval_ = splash.closeTimer().interval();
            },
        };
    }

    ShellRig rig_;
    std::vector<std::string> log_;
    bool markerFree_ = true;
    QStringList families_{QStringLiteral("DejaVu Sans"), QStringLiteral("OCR-B 10 BT")};
    int splashInterval_ = 0;
};

TEST_F(StartupTest, SecondCopyWarnsOnceAndEndsWithoutTouchingAnything) {
    markerFree_ = false;
    StartupPorts p = ports();
    EXPECT_EQ(runComposer(p), 0);
    ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
    const auto& m = rig_.dialogs.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("请不要重复运行本程序！"));
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.caption, QStringLiteral("Barcode Vexel:"));
    // Only the marker hook ran, so no font, splash or family step happens once the marker is
    // refused.
    EXPECT_EQ(log_, std::vector<std::string>{"marker"});
    EXPECT_TRUE(rig_.settings.values.isEmpty());
    // Nothing was stored and nothing was written into the run folder.
    EXPECT_TRUE(QDir(rig_.folder.path()).isEmpty());
}

TEST_F(StartupTest, RunsItsStepsInOrderAndFillsTheWindow) {
    StartupPorts p = ports();
    std::unique_ptr<MainWindow> window = startMainWindow(p);
    ASSERT_NE(window, nullptr);
    // The families are listed only after the splash step.
    EXPECT_EQ(log_, (std::vector<std::string>{"marker", "font", "splash", "families"}));
    EXPECT_EQ(splashInterval_, 4000);
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    // OCR-B 10 BT is among the families, so the digit box selects it; the second box shows 宋体
    // whatever the family list holds.
    EXPECT_EQ(child<QComboBox>(*window, "字体组合框")->currentText(),
              QStringLiteral("OCR-B 10 BT"));
    EXPECT_EQ(child<QComboBox>(*window, "字体组合框1")->currentText(), QStringLiteral("宋体"));
    auto* bar = child<PanelStatusBar>(*window, "状态条1");
    // Part 1 is NamedPrinter's name after one space, and part 3 is the date text for FixedClock's
    // day.
    EXPECT_EQ(bar->partText(1), QStringLiteral(" Office LaserJet"));
    EXPECT_EQ(bar->partText(3), QStringLiteral("  2011年3月7日   星期一    祝您工作开心！"));
}

TEST_F(StartupTest, DigitFontFallsBackToArialWithoutOcrb) {
    // Neither OCR-B 10 BT nor Arial is in this list, yet Arial becomes the current text, while
    // item 0 is still the first family.
    families_ = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    StartupPorts p = ports();
    std::unique_ptr<MainWindow> window = startMainWindow(p);
    auto* digitFonts = child<QComboBox>(*window, "字体组合框");
    EXPECT_EQ(digitFonts->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(digitFonts->itemText(0), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window->compositionPanel().style().digitFont, QStringLiteral("Arial"));
}

TEST_F(StartupTest, ShowsTheModalSplashAndRunsUntilExit) {
    StartupPorts p = ports();
    // The real runner shows the modal splash and blocks until it closes, so the test has to act
    // from inside that modal loop.
    p.runSplash = StartupPorts::defaultRunSplash;
    bool splashWasModal = false;
    // A zero-delay single shot runs only once an event loop spins, here inside the splash's modal
    // loop.
    QTimer::singleShot(0, [&] {
        auto* splash = qobject_cast<SplashWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(splash, nullptr);
        splashWasModal = true;
        QTest::mouseClick(splash->findChild<QLabel*>(QStringLiteral("图片框1")), Qt::LeftButton);
        // Queued again, so that it runs after the splash has closed and the main window is shown;
        // the click on 图形按钮3 is what lets runComposer return 0.
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<MainWindow*>(top); window && window->isVisible()) {
                    QTest::mouseClick(child<QAbstractButton>(*window, "图形按钮3"), Qt::LeftButton);
                }
            }
        });
    });
    EXPECT_EQ(runComposer(p), 0);
    EXPECT_TRUE(splashWasModal);
}

// The platform's own marker and font set-up, on temporary folders.
class RealPortsTest : public StartupTest {
protected:
    // Replaces only the marker and font hooks, so the splash and families hooks still log and
    // return the fixture's values. The marker must outlive the returned ports.
    StartupPorts realPorts(InstanceLock& marker) {
        StartupPorts p = ports();
        p.takeInstanceMarker = [&marker] { return marker.acquire(); };
        p.installDigitFont = [this] {
            // Writes the font into the rig's run folder and passes a fonts path under locks_.
            setUpDigitFont(rig_.folder.path(), {locks_.filePath(QStringLiteral("fonts"))});
        };
        return p;
    }
    QString fontPath() const { return rig_.folder.filePath(kDigitFontFileName); }

    TempRunFolder locks_;
};

TEST_F(RealPortsTest, SecondCopyWhileTheMarkerIsHeldWritesNoFont) {
    // The first lock takes the marker in the same folder, so the second lock's acquire fails.
    InstanceLock first(locks_.path());
    ASSERT_TRUE(first.acquire());
    InstanceLock second(locks_.path());
    StartupPorts p = realPorts(second);
    EXPECT_EQ(runComposer(p), 0);
    EXPECT_EQ(rig_.dialogs.messages().size(), 1u);
    EXPECT_FALSE(QFile::exists(fontPath()));
    EXPECT_TRUE(first.held());
}

TEST_F(RealPortsTest, DeletedFontFileIsWrittenAgainByteForByte) {
    // Two starts in a row: before the second one the font file is deleted, and the second start
    // must write it again with the same bytes as carriedDigitFont().
    for (int start = 0; start < 2; ++start) {
        InstanceLock marker(locks_.path());
        StartupPorts p = realPorts(marker);
        ASSERT_NE(startMainWindow(p), nullptr);
        EXPECT_TRUE(marker.held());
        EXPECT_EQ(rig_.folder.readFile(kDigitFontFileName), carriedDigitFont());
        ASSERT_TRUE(QFile::remove(fontPath()));
    }
}

struct DayCase {
    QDate day;
    const char* text;
};

class DateStatusTest : public testing::TestWithParam<DayCase> {};

TEST_P(DateStatusTest, WritesDateAndWeekday) {
    // Six consecutive days, each with a different weekday, plus one day of another year with a
    // two-digit month and day.
    EXPECT_EQ(dateStatusText(GetParam().day), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Week, DateStatusTest,
    testing::Values(DayCase{{2011, 3, 6}, "  2011年3月6日   星期日    祝您工作开心！"},
                    DayCase{{2011, 3, 7}, "  2011年3月7日   星期一    祝您工作开心！"},
                    DayCase{{2011, 3, 8}, "  2011年3月8日   星期二    祝您工作开心！"},
                    DayCase{{2011, 3, 9}, "  2011年3月9日   星期三    祝您工作开心！"},
                    DayCase{{2011, 3, 10}, "  2011年3月10日   星期四    祝您工作开心！"},
                    DayCase{{2011, 3, 11}, "  2011年3月11日   星期五    祝您工作开心！"},
                    DayCase{{2024, 12, 28}, "  2024年12月28日   星期六    祝您工作开心！"}));

TEST(PrinterStatusTest, OneSpaceBeforeThePrinterName) {
    EXPECT_EQ(printerStatusText(QStringLiteral("HP")), QStringLiteral(" HP"));
    // An empty name still yields the single leading space.
    EXPECT_EQ(printerStatusText(QString()), QStringLiteral(" "));
}

TEST(QtTranslationsTest, QtDialogsSpeakChinese) {
    // Skips when Qt's Chinese translation file is absent, so the check only runs where it can
    // pass.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm"))) {
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    }
    EXPECT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

}  // namespace
}  // namespace cm::test
