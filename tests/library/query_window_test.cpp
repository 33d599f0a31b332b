/*
 * Widget tests for the query window, driven through a LibraryRig seeded with two products, one
 * with a picture. The window is found by object name and fed keystrokes the way a barcode scanner
 * sends them. A password callback counts how often it is asked and returns a chosen answer, so
 * switching to the advanced mode can succeed or fail. Modal dialogs are checked from zero-delay
 * timers that fire inside their event loops. A second group checks how the picture window sizes an
 * image against a screen.
 */
#include "composer/library/query_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "composer/library/picture_window.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

const QString kTea = QStringLiteral("6901234567892");
const QString kCoffee = QStringLiteral("6901234567885");

class QueryWindowTest : public ::testing::Test {
protected:
    // tea has an empty wholesale price and a picture. coffee uses EAN-8, a different stock date
    // and the dollar sign, and has no picture.
    void SetUp() override {
        ProductRecord tea = product(kTea, QStringLiteral("茶"));
        tea.wholesalePrice.clear();
        ProductRecord coffee = product(kCoffee, QStringLiteral("咖啡"));
        coffee.kind = QStringLiteral("EAN-8");
        coffee.stockDate = QStringLiteral("2011年10月2日");
        coffee.yuan = false;
        rig.seed({tea, coffee});
        rig.writePicture(kTea + ".png");
    }
    // The callback ignores its parent widget. It records each ask and answers with passwordRight,
    // which a test sets before calling open.
    void open() {
        window = std::make_unique<QueryWindow>(rig.services, rig.db, [this](QWidget*) {
            ++passwordAsks;
            return passwordRight;
        });
        ASSERT_TRUE(window->start());
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function returning
    // a value. A missing name is reported and null is returned.
    template <typename W>
    W* control(const char* name) {
        W* w = window->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    QLineEdit* codeBox() { return control<QLineEdit>("编辑框1"); }
    // A scanner: every digit and Enter at once.
    void scan(const QString& code) {
        QTest::keyClicks(codeBox(), code);
        QTest::keyClick(codeBox(), Qt::Key_Return);
    }
    void chooseMode(int index) { control<QComboBox>("组合框2")->setCurrentIndex(index); }

    LibraryRig rig;
    std::unique_ptr<QueryWindow> window;
    int passwordAsks = 0;
    bool passwordRight = true;
};

TEST_F(QueryWindowTest, AScanShowsTheRecordAndItsPicture) {
    open();
    scan(kTea);
    EXPECT_EQ(label("产品编号"), "P-" + kTea);
    EXPECT_EQ(label("产品名称"), "茶");
    EXPECT_EQ(control<QDateEdit>("进库日期")->date(), QDate(2010, 12, 1));
    EXPECT_EQ(window->enlargeTarget(), kTea + ".png");
    EXPECT_FALSE(control<QLabel>("预览")->isVisible());
    EXPECT_FALSE(control<QLabel>("图片框1")->pixmap().isNull());
    EXPECT_EQ(codeBox()->text(), kTea);
}

// The first key after a completed scan replaces the whole text with "6" rather than appending, and
// clears the fields and picture. The keypad Enter then ends the scan like Return. coffee has no
// picture, so nothing can be enlarged.
TEST_F(QueryWindowTest, ASecondScanReplacesTheFirstFromItsFirstDigit) {
    open();
    scan(kTea);
    QTest::keyClick(codeBox(), '6');
    EXPECT_EQ(codeBox()->text(), "6");
    EXPECT_EQ(label("产品名称"), "");
    EXPECT_TRUE(window->enlargeTarget().isEmpty());
    EXPECT_TRUE(control<QLabel>("预览")->isVisible());
    EXPECT_TRUE(control<QLabel>("图片框1")->pixmap().isNull());
    QTest::keyClicks(codeBox(), kCoffee.mid(1));
    QTest::keyClick(codeBox(), Qt::Key_Enter);
    EXPECT_EQ(label("产品名称"), "咖啡");
    EXPECT_EQ(control<QComboBox>("组合框1")->currentText(), "EAN-8");
    EXPECT_EQ(control<QDateEdit>("进库日期")->date(), QDate(2011, 10, 2));
    EXPECT_TRUE(window->enlargeTarget().isEmpty());
}

struct PriceCase {
    const char* what;
    bool advanced;
    bool passwordRight;
    const char* code;
    const char* retail;
    const char* wholesale;
    int modeAfter;
};

// modeAfter is the mode index expected once the password callback has answered: 0 is standard and
// 1 is advanced.
class QueryPriceTest : public QueryWindowTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(QueryPriceTest, PricesShowWithTheirSignOnlyInTheAdvancedMode) {
    const PriceCase& c = GetParam();
    passwordRight = c.passwordRight;
    open();
    if (c.advanced) {
        chooseMode(1);
        EXPECT_EQ(passwordAsks, 1);
    }
    EXPECT_EQ(control<QComboBox>("组合框2")->currentIndex(), c.modeAfter) << c.what;
    EXPECT_EQ(window->advancedMode(), c.modeAfter == 1);
    scan(QString::fromLatin1(c.code));
    EXPECT_EQ(label("零售价格"), QString::fromUtf8(c.retail)) << c.what;
    EXPECT_EQ(label("批发价格"), QString::fromUtf8(c.wholesale)) << c.what;
}

// In the advanced mode, tea's empty wholesale price shows the sign alone as "￥". coffee's
// yuan=false gives "$". A refused password drops back to index 0, so no prices show.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryPriceTest,
    ::testing::Values(
        PriceCase{"standard mode hides prices", false, true, "6901234567892", "", "", 0},
        PriceCase{"advanced mode, yuan; an empty price shows the sign alone", true, true,
                  "6901234567892", "￥12.5", "￥", 1},
        PriceCase{"advanced mode, dollars", true, true, "6901234567885", "$12.5", "$", 1},
        PriceCase{"a wrong or cancelled password returns to the standard mode", true, false,
                  "6901234567892", "", "", 0}));

// Switching mode clears the code box and every field, whichever direction it goes.
TEST_F(QueryWindowTest, ChoosingAModeEmptiesTheCodeAndTheFields) {
    open();
    scan(kTea);
    chooseMode(1);
    EXPECT_EQ(codeBox()->text(), "");
    EXPECT_EQ(label("产品名称"), "");
    EXPECT_EQ(label("产品编号"), "");
    chooseMode(0);
    EXPECT_FALSE(window->advancedMode());
}

// The timer can only fire during an event loop. If a modal opens, it fires inside that dialog's
// loop and closes it. Otherwise it fires at processEvents, so opened stays false.
TEST_F(QueryWindowTest, ACodeNotStoredShowsNothingAndEnlargesNothing) {
    open();
    scan(kTea);
    scan(QStringLiteral("123"));
    EXPECT_TRUE(rig.dialogs.messages().empty());
    EXPECT_EQ(label("产品名称"), "");
    EXPECT_TRUE(window->enlargeTarget().isEmpty());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    QTest::mouseClick(control<QPushButton>("载入图片"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

// The timer reads the modal while the click is still blocked in its event loop. The rig's tea
// picture is expected to be 4 by 4, and the window takes exactly that size.
TEST_F(QueryWindowTest, EnlargingShowsThePictureAtItsSizeWithTheSizeInTheCaption) {
    open();
    scan(kTea);
    QString caption;
    QSize size;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        caption = modal->windowTitle();
        size = modal->size();
        ASSERT_NE(modal->findChild<QLabel*>("画板1"), nullptr);
        modal->close();
    });
    QTest::mouseClick(control<QPushButton>("载入图片"), Qt::LeftButton);
    EXPECT_EQ(caption, "宽度：4 高度：4");
    EXPECT_EQ(size, QSize(4, 4));
}

struct TypedCase {
    const char* control;
};

class QueryTypedElsewhereTest : public QueryWindowTest,
                                public ::testing::WithParamInterface<TypedCase> {};

// A character typed on any listed control goes to the code box as the first digit, with the cursor
// after it and focus moved there. The mode combo staying at 0 shows the key did not change it.
TEST_P(QueryTypedElsewhereTest, ACharacterTypedOnAnotherControlStartsTheCodeBox) {
    open();
    scan(kTea);
    QWidget* w = window->findChild<QWidget*>(QString::fromUtf8(GetParam().control));
    ASSERT_NE(w, nullptr);
    w->setFocus();
    QTest::keyClick(w, '6');
    EXPECT_EQ(codeBox()->text(), "6");
    EXPECT_EQ(codeBox()->cursorPosition(), 1);
    EXPECT_EQ(window->focusWidget(), codeBox());
    EXPECT_EQ(label("产品名称"), "");
    EXPECT_EQ(control<QComboBox>("组合框2")->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryTypedElsewhereTest,
                         ::testing::Values(TypedCase{"组合框1"}, TypedCase{"组合框2"},
                                           TypedCase{"进库日期"}, TypedCase{"载入图片"},
                                           TypedCase{"超级按钮1"}));

// Closing from the advanced mode emits closed once, closes the table under kProductAlias and
// resets the mode.
TEST_F(QueryWindowTest, ClosingClosesTheProductTable) {
    open();
    chooseMode(1);
    QSignalSpy closed(window.get(), &QueryWindow::closed);
    QTest::mouseClick(control<QToolButton>("超级按钮1"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(rig.db.isOpen(kProductAlias));
    EXPECT_FALSE(window->advancedMode());
}

// The password callback may be null because no mode change happens. A failed start shows one Stop
// message and leaves the window hidden.
TEST_F(QueryWindowTest, AMissingProductTableIsReportedAndTheWindowCloses) {
    ASSERT_TRUE(QFile::remove(rig.folder.productTable()));
    window = std::make_unique<QueryWindow>(rig.services, rig.db, nullptr);
    EXPECT_FALSE(window->start());
    ASSERT_EQ(rig.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig.dialogs.messages()[0].text, "条码库文件打开失败或丢失，请检查或重新安装本软件！");
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(window->isVisible());
}

struct FitCase {
    QSize picture;
    QSize screen;
    QSize window;
};

class PictureFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFitTest, APictureLargerThanTheScreenIsScaledToFit) {
    EXPECT_EQ(pictureWindowSize(GetParam().picture, GetParam().screen), GetParam().window);
}

// Larger pictures shrink by one factor that keeps the aspect ratio. For example, 4000x1000 scales
// by 1920/4000 = 0.48 to 1920x480, and 1000x3000 scales by 1080/3000 = 0.36 to 360x1080. A picture
// exactly the screen size is kept.
INSTANTIATE_TEST_SUITE_P(Cases, PictureFitTest,
                         ::testing::Values(FitCase{{300, 200}, {1920, 1080}, {300, 200}},
                                           FitCase{{1920, 1080}, {1920, 1080}, {1920, 1080}},
                                           FitCase{{4000, 1000}, {1920, 1080}, {1920, 480}},
                                           FitCase{{1000, 3000}, {1920, 1080}, {360, 1080}}));

// The caption keeps the image's real 5000 by 4000 size, while the window itself fits the primary
// screen's available area.
TEST(PictureWindowTest, ALargePictureKeepsItsTrueSizeInTheCaption) {
    QImage large(5000, 4000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    PictureWindow window(large);
    EXPECT_EQ(window.windowTitle(), "宽度：5000 高度：4000");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
}

}  // namespace
}  // namespace cm::test
