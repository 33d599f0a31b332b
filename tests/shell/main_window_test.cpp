/*
 * Exercises the assembled main window: its controls and first state, the help, notice, exit and
 * library buttons, the status bar, saving the picture, and printing single and batch codes. Each
 * test builds a window from ShellRig in SetUp, acts through simulated clicks and keys, and reads
 * the results from the rig's scripted dialogs, launcher and folder and from printJob. Printing
 * opens a modal window, so a test calls whenPrintWindowOpens before the click that opens it. The
 * callback reads the job while that window is up and then closes it, so the click can return.
 * BatchWiringTest adds a helper that fills the batch list with three EAN-8 codes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "composer/batch/batch_panel.h"
#include "composer/batch/code_list.h"
#include "composer/library/library_host.h"
#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/printing/print_job.h"
#include "composer/shell/composition_panel.h"
#include "composer/shell/status_bar.h"
#include "composer/shell/symbol_view.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/shell/shell_fakes.h"

namespace cm::test {
namespace {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = rig_.makeWindow();
        window_->fillFontLists({QStringLiteral("DejaVu Sans")});
    }
    // An ASSERT inside a void helper returns only from the helper, so the test goes on after a
    // missing button.
    void click(const char* name) {
        auto* b = child<QAbstractButton>(*window_, name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void compose(const QString& digits) {
        QTest::keyClicks(child<QLineEdit>(*window_, "条码字符编辑框"), digits);
        click("超级按钮1");
    }
    // Runs `inspect` once the print window is up and waiting, then closes it.
    void whenPrintWindowOpens(std::function<void()> inspect) {
        // The timer is parented to the window, so it is freed with the window if the print window
        // never opens.
        auto* watch = new QTimer(window_.get());
        // A zero interval fires on every pass of the event loop, including the modal loop the
        // print window runs while the click is still pending. The check therefore repeats until
        // that window is the active modal one.
        QObject::connect(watch, &QTimer::timeout, [this, watch, inspect] {
            QWidget* shown = QApplication::activeModalWidget();
            if (shown == nullptr || !shown->inherits("cm::LabelPrintWindow")) {
                return;
            }
            // The timer is stopped and queued for deletion before inspect runs, so the callback
            // fires only once.
            watch->deleteLater();
            watch->stop();
            printWindowSeen_ = true;
            inspect();
            // Closing the window ends its modal loop, so the click that opened it returns.
            shown->close();
        });
        watch->start(0);
    }

    ShellRig rig_;
    std::unique_ptr<MainWindow> window_;
    bool printWindowSeen_ = false;
};

// One expected control: its object name, the text of a label or button, and its geometry, which is
// relative to its parent.
struct ControlCase {
    const char* name;
    const char* text;
    QRect geometry;  // empty: not checked
};

class MainWindowControlTest : public MainWindowTest,
                              public testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowControlTest, ControlIsThereWithItsCaption) {
    const ControlCase& c = GetParam();
    auto* w = child<QWidget>(*window_, c.name);
    ASSERT_NE(w, nullptr) << c.name;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    }
    // An empty QRect skips the geometry check. For controls other than labels and buttons, the
    // text is not compared.
    if (!c.geometry.isEmpty()) {
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
}

// Geometries are in parent coordinates, so controls inside a group box are placed from the box's
// corner.
INSTANTIATE_TEST_SUITE_P(
    Window, MainWindowControlTest,
    testing::Values(
        ControlCase{"透明标签3", "Barwise", {}},
        ControlCase{"透明标签2", "本系统条码根据 GB 12904-2003《商品条码》标准编写", {}},
        ControlCase{"状版权框", "codemaker 开发组 版权所有", {}},
        ControlCase{"超级链接框1",
                    "<a href=\"https://codemaker.invalid/\">https://codemaker.invalid/</a>",
                    {}},
        ControlCase{"图形按钮1", "", {}}, ControlCase{"图形按钮2", "", {}},
        ControlCase{"图形按钮3", "", {}}, ControlCase{"外形框1", "", {}},
        ControlCase{"画板1", "", QRect(20, 96, 440, 374)}, ControlCase{"尺寸标签", "", {}},
        ControlCase{"超级按钮7", "条码库管理", {}}, ControlCase{"超级按钮10", "查询条码库", {}},
        ControlCase{"超级按钮4", "保存图片", {}}, ControlCase{"超级按钮5", "打印条码", {}},
        ControlCase{"新选择夹1", "", {}}, ControlCase{"状态条1", "", {}},
        ControlCase{"分组框1", "", QRect(9, 4, 228, 474)},
        ControlCase{"标签3", "条码类型:", QRect(11, 24, 53, 16)},
        ControlCase{"条码类型组合框1", "", QRect(68, 22, 149, 20)},
        ControlCase{"分组框2", "", QRect(11, 50, 205, 121)},
        ControlCase{"条码字符编辑框", "", QRect(19, 19, 135, 20)},
        ControlCase{"校验码标签", "", QRect(165, 19, 21, 20)},
        ControlCase{"超级按钮1", "预览条码", QRect(18, 96, 95, 26)},
        ControlCase{"超级按钮11", "加入条码库", QRect(117, 95, 90, 26)},
        ControlCase{"显示字符选择框", "显示字符", QRect(30, 130, 71, 16)},
        ControlCase{"显示边框选择框", "显示边框", {}},
        ControlCase{"显示静区标志选择框", "显示空白区标记“< >”", QRect(30, 148, 150, 16)},
        ControlCase{"标签2", "条码缩放倍数:", QRect(12, 184, 86, 18)},
        ControlCase{"放大系数组合框", "", QRect(98, 181, 119, 20)},
        ControlCase{"标签9", "条码高度(mm):", QRect(12, 205, 86, 18)},
        ControlCase{"条码高编辑框", "", QRect(98, 205, 40, 20)},
        ControlCase{"按钮1", "应用", QRect(163, 204, 40, 19)},
        ControlCase{"标签4", "条码字体:", QRect(12, 231, 56, 16)},
        ControlCase{"字体组合框", "", QRect(67, 229, 150, 20)},
        ControlCase{"标签1", "颜色设置:", QRect(12, 258, 55, 16)},
        ControlCase{"颜色选择器1", "#000000", QRect(67, 256, 150, 22)},
        ControlCase{"标签69", "附加文字:", QRect(12, 285, 55, 16)},
        ControlCase{"分隔条24", "", QRect(55, 292, 159, 2)},
        ControlCase{"标签10", "顶部:", QRect(12, 309, 31, 16)},
        ControlCase{"顶部文字编辑框", "", QRect(48, 307, 168, 20)},
        ControlCase{"标签11", "底部:", QRect(12, 333, 31, 16)},
        ControlCase{"底部文字编辑框", "", QRect(48, 332, 168, 20)},
        ControlCase{"标签12", "字体:", QRect(12, 360, 31, 16)},
        ControlCase{"字体组合框1", "", QRect(48, 358, 169, 20)}));

TEST_F(MainWindowTest, StartsInItsInitialState) {
    EXPECT_EQ(window_->size(), QSize(800, 600));
    auto* tabs = child<QTabWidget>(*window_, "新选择夹1");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("单个编制"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("批量编制"));
    EXPECT_EQ(child<QGroupBox>(*window_, "分组框1")->title(), QStringLiteral("条码编制选项:"));
    EXPECT_EQ(child<QGroupBox>(*window_, "分组框2")->title(),
              QStringLiteral("输入12个数字,自动生成校验码:"));
    EXPECT_EQ(child<QLineEdit>(*window_, "条码字符编辑框")->maxLength(), 12);
    // The default bar height is 22.85 mm, and the limit of 5 characters fits exactly that form.
    EXPECT_EQ(child<QLineEdit>(*window_, "条码高编辑框")->text(), QStringLiteral("22.85"));
    EXPECT_EQ(child<QLineEdit>(*window_, "条码高编辑框")->maxLength(), 5);
    auto* kinds = child<QComboBox>(*window_, "条码类型组合框1");
    ASSERT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->currentText(), QStringLiteral("EAN-13"));
    EXPECT_EQ(kinds->itemText(3), QStringLiteral("UPC-E"));
    auto* magnifications = child<QComboBox>(*window_, "放大系数组合框");
    ASSERT_EQ(magnifications->count(), 14);
    EXPECT_EQ(magnifications->currentText(), QStringLiteral("1.00"));
    EXPECT_EQ(magnifications->itemText(0), QStringLiteral("0.80"));
    // The item data is a bar height in hundredths of a millimetre: 1828 is 2285 × 0.8 for the
    // "0.80" item, and 4570 at the last index is 2285 × 2.
    EXPECT_EQ(magnifications->itemData(0).toInt(), 1828);
    EXPECT_EQ(magnifications->itemData(11).toInt(), 4113);
    EXPECT_EQ(magnifications->itemData(13).toInt(), 4570);
    EXPECT_TRUE(child<QAbstractButton>(*window_, "显示字符选择框")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(*window_, "显示边框选择框")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(*window_, "显示静区标志选择框")->isChecked());
    EXPECT_FALSE(window_->symbolLayout().symbolShown);
}

TEST_F(MainWindowTest, PreviewShowsTheSymbolAndItsPrintSize) {
    compose(QStringLiteral("690123456789"));
    EXPECT_TRUE(window_->symbolLayout().symbolShown);
    EXPECT_EQ(child<QLabel>(*window_, "尺寸标签")->text(),
              QStringLiteral("打印尺寸: 39 mm * 29 mm"));
    const QImage& shown = child<SymbolView>(*window_, "画板1")->image();
    // The view's image has the canvas size 440 × 374, which also matches the 画板1 geometry checked
    // above.
    EXPECT_EQ(shown.size(), QSize(440, 374));
    EXPECT_EQ(shown, window_->canvas().visible().image());
    // The centre pixel is not white because the symbol is drawn there.
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
}

TEST_F(MainWindowTest, HelpStartsTheViewerOnTheRunFoldersHelpFile) {
    // Runs once with a launcher that opens the file and once with a launcher that fails.
    for (const bool opens : {true, false}) {
        rig_.launcher.opens = opens;
        rig_.launcher.documents.clear();
        rig_.dialogs.reset();
        click("图形按钮1");
#ifdef Q_OS_WIN
        const QString help = QDir(rig_.folder.path()).filePath(QStringLiteral("Barcodevexel.chm"));
        ASSERT_EQ(rig_.launcher.starts.size(), 1u);
        EXPECT_EQ(rig_.launcher.starts[0].program, QStringLiteral("hh.exe"));
        EXPECT_EQ(rig_.launcher.starts[0].arguments, QStringList{QDir::toNativeSeparators(help)});
        // On Windows the first pass is enough: the help viewer is started once, and the test
        // returns.
        return;
#else
        // No .chm viewer here: the same help as a page in the browser.
        const QString page = QDir(rig_.folder.path()).filePath(QStringLiteral("Barcodevexel.html"));
        EXPECT_EQ(rig_.launcher.documents, QStringList{page});
        // When the launcher fails, the user is told, with the page path written in native
        // separators.
        EXPECT_EQ(messageTexts(rig_.dialogs),
                  opens ? std::vector<QString>{}
                        : std::vector<QString>{QStringLiteral("没有可以打开此文件的程序：\n") +
                                               QDir::toNativeSeparators(page)});
#endif
    }
}

TEST_F(MainWindowTest, NoticeAndLinkOpenTheHomePageFromTheSettings) {
    rig_.settings.setValue(QStringLiteral("maker/homePage"),
                           QStringLiteral("https://example.org/cm"));
    rig_.settings.setValue(QStringLiteral("maker/notice"), QStringLiteral("某某公司"));
    // The notice and the home page are read when the window is built, so a new window is made
    // after the settings are written.
    window_ = rig_.makeWindow();
    auto* notice = child<QLabel>(*window_, "状版权框");
    EXPECT_EQ(notice->text(), QStringLiteral("某某公司"));
    QTest::mouseClick(notice, Qt::LeftButton);
    QTest::mouseClick(notice, Qt::RightButton);
    emit child<QLabel>(*window_, "超级链接框1")->linkActivated(QStringLiteral("ignored"));
    // Three actions give two documents, so only one of the two clicks on the notice opens the
    // page. The link opens the page from the settings rather than its own argument.
    EXPECT_EQ(rig_.launcher.documents, (QStringList{QStringLiteral("https://example.org/cm"),
                                                    QStringLiteral("https://example.org/cm")}));
}

TEST_F(MainWindowTest, ExitAsksForTheEndAndMinimiseMinimises) {
    window_->show();
    // The spy counts exitRequested, so the exit button is judged by the request it sends, not by
    // the window closing.
    QSignalSpy exits(window_.get(), &MainWindow::exitRequested);
    click("图形按钮2");
    EXPECT_TRUE(window_->windowState() & Qt::WindowMinimized);
    click("图形按钮3");
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(MainWindowTest, LibraryButtonsReachTheLibrary) {
    // A provisioned data folder lets the library button get as far as its password prompt.
    ASSERT_TRUE(provisionDataFolder(DataFolder::ofRunFolder(rig_.folder.path()),
                                    kProductPasswordShipped, nullptr));
    // Nothing composed and an empty batch list: both adds do nothing.
    click("超级按钮11");
    click("超级按钮8");
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
    // The queued Cancel answers the password prompt, so no library window is created.
    rig_.dialogs.queue(ScriptedDialogs::Cancel{});
    click("超级按钮7");
    EXPECT_EQ(rig_.dialogs.prompts(),
              std::vector<QString>({QStringLiteral("请输入密码：(默认590217，请登陆后更改！)")}));
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    EXPECT_EQ(window_->library().libraryWindow(), nullptr);
}

TEST_F(MainWindowTest, StatusBarShowsPrinterAndDate) {
    // Writes the status parts on demand. Part 1 holds the printer name from the fake printers, and
    // part 3 holds the date from the rig's clock.
    window_->writeStatusBar();
    auto* bar = child<PanelStatusBar>(*window_, "状态条1");
    EXPECT_EQ(bar->partText(1), QStringLiteral(" Office LaserJet"));
    EXPECT_EQ(bar->partText(3), QStringLiteral("  2011年3月7日   星期一    祝您工作开心！"));
}

TEST_F(MainWindowTest, SavePictureWithNothingShownTellsTheUser) {
    click("超级按钮4");
    ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig_.dialogs.messages()[0].text, QStringLiteral("没有要保存的条码图片！"));
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(rig_.dialogs.messages()[0].caption, QStringLiteral("Barcode Vexel:"));
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
}

TEST_F(MainWindowTest, SavePictureWritesThePictureBytesOverAnOldFile) {
    compose(QStringLiteral("690123456789"));
    // An older and larger file of 200000 bytes is there first. Reading back exactly the picture
    // shows the file was replaced, not partly overwritten.
    ASSERT_TRUE(rig_.folder.writeFile(QStringLiteral("code.bmp"), QByteArray(200000, 'x')));
    // The queued path answers the save dialog.
    rig_.dialogs.queue(rig_.folder.filePath(QStringLiteral("code.bmp")));
    click("超级按钮4");
    EXPECT_TRUE(rig_.dialogs.allAnswersUsed());
    EXPECT_EQ(rig_.folder.readFile(QStringLiteral("code.bmp")), window_->symbolLayout().picture);
    // The picture is BMP data, which begins with "BM".
    EXPECT_TRUE(window_->symbolLayout().picture.startsWith("BM"));
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

TEST_F(MainWindowTest, SavePictureCancelledWritesNothing) {
    compose(QStringLiteral("690123456789"));
    // Nothing is queued, so the save dialog is cancelled and the folder stays empty.
    click("超级按钮4");
    EXPECT_TRUE(QDir(rig_.folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

TEST_F(MainWindowTest, SavePictureThatCannotBeWrittenIsReported) {
    compose(QStringLiteral("690123456789"));
    // The folder "missing" does not exist, so the write fails and is reported.
    rig_.dialogs.queue(rig_.folder.filePath(QStringLiteral("missing/code.bmp")));
    click("超级按钮4");
    ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
    EXPECT_TRUE(rig_.dialogs.messages()[0].text.startsWith(QStringLiteral("图片文件写入失败")));
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Exclamation);
}

TEST_F(MainWindowTest, PrintWithNothingShownRefuses) {
    click("超级按钮5");
    EXPECT_EQ(messageTexts(rig_.dialogs),
              std::vector<QString>{QStringLiteral("没有要打印的条码！")});
}

TEST_F(MainWindowTest, PrintSingleOpensThePrintWindowOnASnapshot) {
    // Index 13 is set before composing, and the job records it as 14.
    child<QComboBox>(*window_, "放大系数组合框")->setCurrentIndex(13);
    compose(QStringLiteral("690123456789"));
    whenPrintWindowOpens([] {
        const PrintJob& job = printJob();
        ASSERT_NE(barcodeElement(job), nullptr);
        EXPECT_EQ(barcodeElement(job)->code, QStringLiteral("6901234567892"));
        EXPECT_EQ(barcodeElement(job)->magnificationIndex, 14);
        // A single print carries no batch codes.
        EXPECT_TRUE(job.codes.isEmpty());
    });
    click("超级按钮5");
    EXPECT_TRUE(printWindowSeen_);
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

// What the user does between drawing the EAN-13 symbol of 690123456789 and "打印条码".
struct StaleCase {
    const char* what;
    int kind;  // chosen in the kind list; -1 keeps EAN-13
    const char* typed;
    bool backspace;
    const char* printedCode;  // nullptr: refused
    float labelWidthMm;
};

class PrintAfterEditTest : public MainWindowTest, public testing::WithParamInterface<StaleCase> {};

TEST_P(PrintAfterEditTest, PrintsOnlyACompleteCodeOnItsOwnSymbol) {
    const StaleCase& c = GetParam();
    compose(QStringLiteral("690123456789"));
    auto* kinds = child<QComboBox>(*window_, "条码类型组合框1");
    // A kind of -1 leaves the kind list alone.
    if (c.kind >= 0) {
        chooseItem(kinds, c.kind);
        ASSERT_EQ(kinds->currentIndex(), c.kind);
    }
    auto* digits = child<QLineEdit>(*window_, "条码字符编辑框");
    // The digits are typed after any change of kind, which has emptied the digits box.
    QTest::keyClicks(digits, QString::fromLatin1(c.typed));
    if (c.backspace) {
        QTest::keyClick(digits, Qt::Key_Backspace);
    }
    PrintJob seen;
    whenPrintWindowOpens([&seen] { seen = printJob(); });
    click("超级按钮5");
    // A refused print opens no window and shows the same message as when nothing is drawn.
    if (c.printedCode == nullptr) {
        EXPECT_FALSE(printWindowSeen_) << c.what;
        EXPECT_EQ(messageTexts(rig_.dialogs),
                  std::vector<QString>{QStringLiteral("没有要打印的条码！")})
            << c.what;
        return;
    }
    ASSERT_TRUE(printWindowSeen_) << c.what;
    ASSERT_NE(barcodeElement(seen), nullptr);
    EXPECT_EQ(barcodeElement(seen)->code, QString::fromLatin1(c.printedCode)) << c.what;
    // The EAN-13 width of 39.93 mm is 121 modules of 0.33 mm.
    EXPECT_FLOAT_EQ(seen.labelWidthMm, c.labelWidthMm) << c.what;
    // In the EAN-8 case the screen still showed the EAN-13 symbol, so the symbol is redrawn for
    // the printed code before printing.
    EXPECT_EQ(window_->symbolLayout().kind, barcodeElement(seen)->codeKind) << c.what;
    EXPECT_TRUE(rig_.dialogs.messages().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PrintAfterEditTest,
    testing::Values(StaleCase{"nothing changed", -1, "", false, "6901234567892", 39.93f},
                    StaleCase{"a deleted digit", -1, "", true, nullptr, 0},
                    StaleCase{"a kind change empties the digits", kindIndex(BarcodeKind::UpcE), "",
                              false, nullptr, 0},
                    // 91 modules of 0.33 mm: the EAN-8 box, not the EAN-13 one still on screen.
                    StaleCase{"an EAN-8 code composed since", kindIndex(BarcodeKind::Ean8),
                              "6901234", false, "69012341", 30.03f}));

class BatchWiringTest : public MainWindowTest {
protected:
    // Three ascending EAN-8 codes in the batch list, all checked.
    void generateEan8Run() {
        auto* kinds = child<QComboBox>(*window_, "条码类型组合框2");
        ASSERT_NE(kinds, nullptr);
        // One step down from the starting item must land on EAN-8; the assert checks it.
        QTest::keyClick(kinds, Qt::Key_Down);
        ASSERT_EQ(kinds->currentIndex(), kindIndex(BarcodeKind::Ean8));
        QTest::keyClicks(child<QLineEdit>(*window_, "起始编辑框"), QStringLiteral("6901234"));
        auto* quantity = child<QLineEdit>(*window_, "数量编辑框");
        // Select-all makes the typed 3 replace whatever quantity is there.
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("3"));
        click("生成");
        // Messages from generating are dropped, so each test sees only its own.
        rig_.dialogs.reset();
        ASSERT_EQ(window_->batchPanel().checkedCodes().size(), 3);
    }
};

TEST_F(BatchWiringTest, BatchKindChoiceRunsTheKindChange) {
    // Digits typed first show that the batch kind choice empties the single digits box.
    QTest::keyClicks(child<QLineEdit>(*window_, "条码字符编辑框"), QStringLiteral("6901"));
    generateEan8Run();
    EXPECT_EQ(child<QComboBox>(*window_, "条码类型组合框1")->currentIndex(),
              kindIndex(BarcodeKind::Ean8));
    EXPECT_EQ(child<QLineEdit>(*window_, "条码字符编辑框")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(*window_, "条码字符编辑框")->maxLength(), 7);
}

TEST_F(BatchWiringTest, PrintSelectionWithNoneCheckedRefuses) {
    click("超级按钮6");
    EXPECT_EQ(messageTexts(rig_.dialogs),
              std::vector<QString>{QStringLiteral("没有要打印的条码！")});
    EXPECT_TRUE(printJob().codes.isEmpty());
}

TEST_F(BatchWiringTest, PrintSelectionPrintsTheCheckedCodesAndShowsTheFirst) {
    generateEan8Run();
    const QStringList codes = window_->batchPanel().checkedCodes();
    QStringList seen;
    whenPrintWindowOpens([&seen] { seen = printJob().codes; });
    click("超级按钮6");
    EXPECT_TRUE(printWindowSeen_);
    EXPECT_EQ(seen, codes);
    EXPECT_TRUE(printJob().codes.isEmpty());  // emptied as the window went
    // The first code, 69012341, is composed: its seven digits go into the box, and its check digit
    // 1 comes from the EAN-8 sum.
    EXPECT_EQ(child<QLineEdit>(*window_, "条码字符编辑框")->text(), QStringLiteral("6901234"));
    EXPECT_EQ(window_->compositionPanel().composedCode(), codes.first());
    EXPECT_TRUE(window_->symbolLayout().symbolShown);
    EXPECT_EQ(window_->symbolLayout().kind, BarcodeKind::Ean8);
}

struct RefusedRowsCase {
    const char* what;
    QStringList rows;
    QString message;
};

class PrintSelectionRefusalTest : public MainWindowTest,
                                  public testing::WithParamInterface<RefusedRowsCase> {};

// Rows as a code list file gives them: kept in the list, but never printed as another code.
TEST_P(PrintSelectionRefusalTest, RowsThatAreNoCodeOfTheKindPrintNothing) {
    const RefusedRowsCase& c = GetParam();
    // The rows go straight into the code list under EAN-13, as read from a file, without passing
    // through the generator.
    window_->batchPanel().codeList().replaceAll(c.rows, QStringLiteral("EAN-13"));
    whenPrintWindowOpens([] {});
    click("超级按钮6");
    EXPECT_FALSE(printWindowSeen_) << c.what;
    EXPECT_EQ(messageTexts(rig_.dialogs), std::vector<QString>{c.message}) << c.what;
    ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig_.dialogs.messages().front().icon, MessageIcon::Stop);
    EXPECT_TRUE(printJob().codes.isEmpty()) << c.what;
    EXPECT_FALSE(window_->symbolLayout().symbolShown) << c.what;
}

// Each bad row is quoted, and a line break is shown escaped as \r\n. After five rows only an
// ellipsis follows, while the count still says 7. 6901234567893 is refused because its check digit
// should be 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintSelectionRefusalTest,
    testing::Values(
        RefusedRowsCase{"a short row",
                        {"6901234567892", "123"},
                        "有1个选中的条码不是标准的EAN-13条码，不能打印：\n\"123\""},
        RefusedRowsCase{"a wrong check digit and a letter",
                        {"6901234567893", "6901234567892", "69012345678a2"},
                        "有2个选中的条码不是标准的EAN-13条码，不能打印：\n\"6901234567893\"\n"
                        "\"69012345678a2\""},
        RefusedRowsCase{"a line break inside a piece",
                        {"6901234567892\r\n6901234567892"},
                        "有1个选中的条码不是标准的EAN-13条码，不能打印：\n"
                        "\"6901234567892\\r\\n6901234567892\""},
        RefusedRowsCase{"more than a few",
                        {"1", "2", "3", "4", "5", "6", "7"},
                        "有7个选中的条码不是标准的EAN-13条码，不能打印：\n\"1\"\n\"2\"\n\"3\"\n"
                        "\"4\"\n\"5\"\n…"}),
    [](const auto& info) {
        // GoogleTest parameter names may hold only letters, digits and underscores, so every other
        // character of the description becomes '_'.
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(BatchWiringTest, SingleAfterBatchPrintsTheComposedCodeAlone) {
    generateEan8Run();
    whenPrintWindowOpens([] {});
    click("超级按钮6");
    // The list starts non-empty, so an empty result shows that the second job's list was really
    // read.
    QStringList seen{QStringLiteral("not read")};
    whenPrintWindowOpens([&seen] { seen = printJob().codes; });
    click("超级按钮5");
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(BatchWiringTest, SelectedRowIsComposedAndDrawn) {
    generateEan8Run();
    const QString code = window_->batchPanel().checkedCodes().at(1);
    // Setting EAN-13 first makes the switch to EAN-8 come from the row click.
    window_->compositionPanel().selectKind(BarcodeKind::Ean13, true);
    // The window is shown and the batch tab made current, so the list has a layout and visualRect
    // gives a real cell.
    window_->show();
    child<QTabWidget>(*window_, "新选择夹1")->setCurrentIndex(1);
    auto* list = child<QAbstractItemView>(*window_, "超级列表框1");
    ASSERT_NE(list, nullptr);
    // Row 1, column 1 is the kind cell of the second code; clicking it composes that code under
    // its kind.
    const QRect typeCell = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, typeCell.center());
    EXPECT_EQ(child<QComboBox>(*window_, "条码类型组合框1")->currentIndex(),
              kindIndex(BarcodeKind::Ean8));
    EXPECT_EQ(window_->compositionPanel().composedCode(), code);
    EXPECT_TRUE(window_->symbolLayout().symbolShown);
}

TEST_F(BatchWiringTest, KindFromAFileSkipsTheKindChange) {
    QTest::keyClicks(child<QLineEdit>(*window_, "条码字符编辑框"), QStringLiteral("6901"));
    // A kind set from a file updates the kind list without clearing the four typed digits.
    emit window_->batchPanel().kindSetFromFile(BarcodeKind::UpcA);
    EXPECT_EQ(child<QComboBox>(*window_, "条码类型组合框1")->currentIndex(),
              kindIndex(BarcodeKind::UpcA));
    EXPECT_EQ(child<QLineEdit>(*window_, "条码字符编辑框")->text(), QStringLiteral("6901"));
}

}  // namespace
}  // namespace cm::test
