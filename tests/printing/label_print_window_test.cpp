/*
 * Tests the label print window through PrintWindowRig. Each test builds a PrintJob from symbolJob,
 * opens a window on it, finds widgets by object name with child<>, changes them and checks the
 * status text, the page tree, the preview picture and geometry, and the PDFs the rig collects.
 * Helpers fix the label and sheet sizes so that slot counts are predictable. Printing tests read
 * the output back with readPdfInfo and decodeLabels, and compare it with placeSlots run on the
 * same sheetLayout. DroppingPdfTarget wraps the file target so that a job reports itself cancelled
 * partway through.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "composer/printing/picture_box.h"
#include "composer/printing/print_progress_window.h"
#include "tests/printing/print_window_rig.h"
#include "tests/support/pdf_info.h"

namespace cm::test {
namespace {

// 37.29 x 25.93 mm: 5 x 10 labels on A4 with the initial spacing.
PrintJob smallLabelJob(const QStringList& codes) {
    PrintJob job = symbolJob(codes);
    // Only the label size changes; the codes and elements come from symbolJob. Later tests rely on
    // these sizes giving 50 slots on portrait A4 and 49 (7 × 7) in landscape.
    job.labelWidthMm = 37.29f;
    job.labelHeightMm = 25.93f;
    return job;
}

// Searches every QAction under the window for an exact text match, mnemonic ampersand included,
// and returns the first one found or nullptr. The tests call trigger on the result directly.
QAction* menuAction(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Returns one entry per top-level page item, holding that page's number of code children. For
// example, 120 codes at 50 per page give {50, 50, 20}. The result is empty when the tree lists no
// pages.
std::vector<int> entriesPerPage(QWidget& window) {
    std::vector<int> counts;
    auto* tree = child<QTreeWidget>(window, "树型框1");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        counts.push_back(tree->topLevelItem(i)->childCount());
    }
    return counts;
}

// A 10-slot sheet: 5 x 2 labels of 20 x 50 mm on a custom 100 x 100 mm paper.
void useTenSlotSheet(QWidget& window) {
    // Custom paper is selected first because, as PaperListWritesTheSizesAndCustomEnablesThem
    // shows, only then are the width and height fields enabled. Zero gaps and margins make the
    // arithmetic exact: 100 / 20 = 5 columns and 100 / 50 = 2 rows.
    child<QComboBox>(window, "纸张组合框")->setCurrentIndex(kCustomPaper);
    child<QLineEdit>(window, "纸张宽度编辑框")->setText(QStringLiteral("100.00"));
    child<QLineEdit>(window, "纸张高度编辑框")->setText(QStringLiteral("100.00"));
    for (const char* name :
         {"水平间距编辑框", "垂直间距编辑框", "顶边位置编辑框", "左边位置编辑框"}) {
        child<QLineEdit>(window, name)->setText(QStringLiteral("0"));
    }
}

// The label size must match useTenSlotSheet, or the sheet no longer holds exactly 10 slots.
PrintJob tenSlotJob(const QStringList& codes) {
    PrintJob job = symbolJob(codes);
    job.labelWidthMm = 20;
    job.labelHeightMm = 50;
    return job;
}

// With no codes the window still lists one entry, the label's own code (see
// ClosingEmptiesTheJobsCodes), so page 1 holds a single label.
TEST(LabelPrintWindow, OpensOnPageOneCentredWithTheCapacity) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Barcode Vexel 打印窗口"));
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_EQ(window->statusMessage(),
              QStringLiteral("当前设置可以打印 1 页/每页 50 个( 5 列× 10 行)"));
    EXPECT_EQ(window->statusDate(), QStringLiteral("  2011年3月7日   星期一"));
    EXPECT_EQ(child<QComboBox>(*window, "缩放组合框")->currentText(), QStringLiteral("居中显示"));
    EXPECT_FALSE(child<QScrollBar>(*window, "横向滚动条")->isEnabled());
    EXPECT_FALSE(child<QScrollBar>(*window, "纵向滚动条")->isEnabled());
    auto* viewport = child<QWidget>(*window, "图片框2");
    // In the centred mode the picture box fills the viewport exactly, starting at its origin.
    EXPECT_EQ(child<QWidget>(*window, "图片框1")->geometry(),
              QRect(QPoint(0, 0), viewport->size()));
    // The A4 page at screen resolution, with one label drawn near its top-left corner.
    const QImage& page = window->pagePicture();
    // The expected size is millimetres / 25.4 × dpi. For example, at 96 dpi A4 is about 793.7 ×
    // 1122.5 px, and the tolerance of 1 covers rounding.
    EXPECT_NEAR(page.width(), 210 / 25.4 * window->logicalDpiX(), 1);
    EXPECT_NEAR(page.height(), 297 / 25.4 * window->logicalDpiY(), 1);
    EXPECT_EQ(entriesPerPage(*window), std::vector<int>{1});
    EXPECT_TRUE(child<QTreeWidget>(*window, "树型框1")->topLevelItem(0)->isExpanded());
    EXPECT_EQ(child<QLineEdit>(*window, "纸张宽度编辑框")->text(), QStringLiteral("210.00"));
    EXPECT_FALSE(child<QLineEdit>(*window, "纸张宽度编辑框")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(*window, "单个平铺选择框")->isEnabled());
}

TEST(LabelPrintWindow, ZoomStretchesThePictureAndScrollsIt) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    auto* zoom = child<QComboBox>(*window, "缩放组合框");
    auto* picture = child<QWidget>(*window, "图片框1");
    auto* horizontal = child<QScrollBar>(*window, "横向滚动条");
    auto* vertical = child<QScrollBar>(*window, "纵向滚动条");
    const QSize page = window->pagePicture().size();

    // At 200% the box and the stretched picture are both twice the page size, and scrolling starts
    // from offset (0, 0).
    zoom->setCurrentIndex(3);  // 200%
    EXPECT_EQ(picture->size(), page * 2);
    auto* shown = child<PictureBox>(*window, "图片框1");
    EXPECT_TRUE(shown->stretched());
    EXPECT_EQ(shown->shownPicture().size(), page * 2);
    EXPECT_EQ(window->previewOffset(), QPoint(0, 0));
    EXPECT_TRUE(horizontal->isEnabled());
    // The range is the scaled height minus the visible bar height, plus the bar's width.
    EXPECT_EQ(vertical->maximum(), page.height() * 2 - vertical->height() + vertical->width());
    horizontal->setValue(120);
    vertical->setValue(300);
    // Scrolling moves the picture by the negative of both scroll values.
    EXPECT_EQ(picture->pos(), QPoint(-120, -300));

    // A postcard at actual size is narrower than the viewport: centred across, not down.
    child<QComboBox>(*window, "纸张组合框")->setCurrentIndex(8);
    zoom->setCurrentIndex(1);
    const QSize postcard = window->pagePicture().size();
    const int viewWidth = child<QWidget>(*window, "图片框2")->width();
    ASSERT_LT(postcard.width(), viewWidth);
    // Integer halving of the spare width. For example, a 600 px view and a 400 px postcard give x
    // = 100, while y stays at the top.
    EXPECT_EQ(window->previewOffset().x(), (viewWidth - postcard.width()) / 2);
    EXPECT_EQ(picture->geometry(), QRect(window->previewOffset(), postcard));

    // Index 0 returns to centred display. The picture is then shown unscaled and the scroll bars
    // are switched off.
    zoom->setCurrentIndex(0);
    EXPECT_FALSE(horizontal->isEnabled());
    EXPECT_FALSE(shown->stretched()) << "centred at actual size";
    EXPECT_EQ(shown->shownPicture(), window->pagePicture());
}

TEST(LabelPrintWindow, PageTreeListsTheCodesOfEachPage) {
    PrintWindowRig rig;
    // 120 codes at 50 per page give three pages. codes.at(50) opens page 2, and codes.at(119) is
    // child 19 of page 3 (100 + 19).
    PrintJob job = smallLabelJob(ean13Codes(120));
    auto window = rig.open(job);
    EXPECT_EQ(entriesPerPage(*window), (std::vector<int>{50, 50, 20}));
    auto* tree = child<QTreeWidget>(*window, "树型框1");
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("第 1 页"));
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), job.codes.at(50));
    EXPECT_EQ(tree->topLevelItem(2)->child(19)->text(0), job.codes.at(119));
    EXPECT_EQ(child<QLineEdit>(*window, "标签数量编辑框")->text(), QStringLiteral("120"));

    const QImage first = window->pagePicture();
    // Choosing a page item sets the current page and redraws the preview.
    tree->setCurrentItem(tree->topLevelItem(2));
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_NE(window->pagePicture(), first);
    const QImage third = window->pagePicture();
    // A code entry under page 2 leaves both the current page and the picture as they were.
    tree->setCurrentItem(tree->topLevelItem(1)->child(3));
    EXPECT_EQ(window->currentPage(), 3) << "a code entry changes nothing";
    EXPECT_EQ(window->pagePicture(), third);
}

TEST(LabelPrintWindow, StartPositionLeavesSlotsEmptyOnPageOne) {
    PrintWindowRig rig;
    PrintJob job = tenSlotJob(ean13Codes(12));
    auto window = rig.open(job);
    useTenSlotSheet(*window);
    // On the 10-slot sheet, start position 5 skips 4 slots. That leaves 6 of the 12 codes on page
    // 1 and the other 6 on page 2.
    child<QLineEdit>(*window, "打印起始位置编辑框")->setText(QStringLiteral("5"));
    EXPECT_EQ(entriesPerPage(*window), (std::vector<int>{6, 6}));
    // Below 1 counts as 1: every label still appears.
    child<QLineEdit>(*window, "打印起始位置编辑框")->setText(QStringLiteral("0"));
    EXPECT_EQ(entriesPerPage(*window), (std::vector<int>{10, 2}));
}

// Each setting field triggers a relayout on every keystroke, and that relayout must not take focus
// from the field being typed in.
TEST(LabelPrintWindow, TypingASettingKeepsTheFocusInItsField) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    window->show();
    window->activateWindow();
    const struct {
        const char* field;
        const char* typed;
    } cases[] = {{"水平间距编辑框", "1.50"},   {"垂直间距编辑框", "2.25"},
                 {"顶边位置编辑框", "3.75"},   {"左边位置编辑框", "4.5"},
                 {"打印起始位置编辑框", "12"}, {"标签数量编辑框", "120"}};
    for (const auto& c : cases) {
        auto* field = child<QLineEdit>(*window, c.field);
        field->setFocus();
        field->clear();
        // Every key goes where the focus is, as a keyboard's would.
        for (const char key : std::string(c.typed)) {
            // Keys go to whatever widget has focus rather than straight to the field. If focus
            // moved away during the relayout, the later characters would be lost and the text
            // check would fail.
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed)) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), field) << c.field;
    }
    // The count field is typed last, so the layout takes its 120 labels.
    EXPECT_EQ(window->sheetLayout().labelCount, 120);

    // A new zoom hands the focus to the picture.
    child<QComboBox>(*window, "缩放组合框")->setFocus();
    // Focus starts on the combo box, so the check proves that the zoom change moved focus to the
    // picture box.
    child<QComboBox>(*window, "缩放组合框")->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(*window, "图片框1"));
    window->hide();
}

// Return, Enter and Escape in a setting field must neither print nor close. Printing would add to
// rig.pdfs, and closing would hide the window.
TEST(LabelPrintWindow, EnterAndEscapeInASettingFieldNeitherPrintNorClose) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob(ean13Codes(3));
    auto window = rig.open(job);
    window->show();
    window->activateWindow();
    auto* gap = child<QLineEdit>(*window, "水平间距编辑框");
    gap->setFocus();
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};
    for (const auto& k : keys) {
        QTest::keyClick(gap, k.key);
        EXPECT_TRUE(rig.pdfs.isEmpty()) << k.name;
        EXPECT_TRUE(window->isVisible()) << k.name;
    }
    // The codes are still there, which also shows the window was not closed, since closing empties
    // them.
    EXPECT_EQ(job.codes.size(), 3);
    window->hide();
}

TEST(LabelPrintWindow, SeveralCodesLockTheCountField) {
    PrintWindowRig rig;
    // With seven codes the count is fixed at the code count and the field is disabled. Single-tile
    // filling is disabled as well.
    PrintJob job = smallLabelJob(ean13Codes(7));
    auto window = rig.open(job);
    auto* count = child<QLineEdit>(*window, "标签数量编辑框");
    EXPECT_EQ(count->text(), QStringLiteral("7"));
    EXPECT_FALSE(count->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*window, "单个平铺选择框")->isEnabled());
}

TEST(LabelPrintWindow, PaperListWritesTheSizesAndCustomEnablesThem) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    auto* paper = child<QComboBox>(*window, "纸张组合框");
    auto* width = child<QLineEdit>(*window, "纸张宽度编辑框");
    auto* height = child<QLineEdit>(*window, "纸张高度编辑框");
    // A listed paper writes its size in millimetres with two decimals and locks both fields.
    paper->setCurrentIndex(5);
    EXPECT_EQ(paper->currentText(), QStringLiteral("A5"));
    EXPECT_EQ(width->text(), QStringLiteral("148.00"));
    EXPECT_EQ(height->text(), QStringLiteral("210.00"));
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(height->isEnabled());
    const QString status = window->statusMessage();
    // Custom paper keeps the last written size and unlocks the fields without changing the status
    // text. The layout stores tenths of a millimetre, so 148.00 mm becomes 1480.
    paper->setCurrentIndex(kCustomPaper);
    EXPECT_TRUE(width->isEnabled());
    EXPECT_TRUE(height->isEnabled());
    EXPECT_EQ(width->text(), QStringLiteral("148.00"));
    EXPECT_EQ(window->statusMessage(), status);
    EXPECT_FLOAT_EQ(window->sheetLayout().paperWidthTenths, 1480);

    // A3 is 42000 units high: more than 32767 converts whole.
    paper->setCurrentIndex(3);
    // 420 / 25.4 × dpi, about 1587 px at 96 dpi.
    EXPECT_NEAR(window->pagePicture().height(), 420 / 25.4 * window->logicalDpiY(), 1);
}

TEST(LabelPrintWindow, LandscapeAndSingleTile) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    // Landscape gives 7 columns × 7 rows, as the status line reports.
    child<QRadioButton>(*window, "横向单选框")->click();
    EXPECT_EQ(window->statusMessage(),
              QStringLiteral("当前设置可以打印 1 页/每页 49 个( 7 列× 7 行)"));
    auto* tile = child<QCheckBox>(*window, "单个平铺选择框");
    // Single tile fills the count with the slots on one sheet, so there are 49 labels on a single
    // page.
    tile->click();
    EXPECT_EQ(child<QLineEdit>(*window, "标签数量编辑框")->text(), QStringLiteral("49"));
    EXPECT_EQ(entriesPerPage(*window), std::vector<int>{49});
    // A new paper re-tiles through the count field.
    child<QComboBox>(*window, "纸张组合框")->setCurrentIndex(5);
    EXPECT_EQ(child<QLineEdit>(*window, "标签数量编辑框")->text(),
              QString::number(window->sheetLayout().slotsPerSheet()));
    EXPECT_EQ(window->pageCount(), 1);
    // Unticking single tile sets the count back to 1.
    tile->click();
    EXPECT_EQ(child<QLineEdit>(*window, "标签数量编辑框")->text(), QStringLiteral("1"));
}

TEST(LabelPrintWindow, InvalidCountAndOversizedLabelReportInTheStatusBar) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    auto* count = child<QLineEdit>(*window, "标签数量编辑框");
    count->setText(QStringLiteral("60"));
    ASSERT_EQ(entriesPerPage(*window), (std::vector<int>{50, 10}));
    // An empty count only sets the status message. The page tree keeps the last valid pagination.
    count->setText(QString());
    EXPECT_EQ(window->statusMessage(), QStringLiteral("打印数量无效！"));
    EXPECT_EQ(entriesPerPage(*window), (std::vector<int>{50, 10})) << "the tree keeps its pages";
    count->setText(QStringLiteral("3"));
    // A 90 mm left margin leaves no room for a label on the sheet. The status warns, the tree is
    // cleared and the page count drops to 0.
    child<QLineEdit>(*window, "左边位置编辑框")->setText(QStringLiteral("90"));
    EXPECT_EQ(window->statusMessage(), QStringLiteral("警告： 纸张尺寸小于标签尺寸！"));
    EXPECT_TRUE(entriesPerPage(*window).empty());
    EXPECT_EQ(window->pageCount(), 0);
}

TEST(LabelPrintWindow, DecorationOptionsInterlock) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    auto* border = child<QCheckBox>(*window, "打印边框选择框");
    auto* lines = child<QCheckBox>(*window, "打印裁切选择框");
    auto* points = child<QCheckBox>(*window, "打印裁切点选择框");
    // Crop lines and crop points exclude each other: ticking one unticks the other.
    lines->click();
    points->click();
    EXPECT_FALSE(lines->isChecked());
    EXPECT_TRUE(points->isChecked());
    lines->click();
    EXPECT_FALSE(points->isChecked());
    EXPECT_TRUE(window->sheetLayout().cropLines);
    // A border unticks crop lines and disables both crop options. Removing the border enables them
    // again.
    border->click();
    EXPECT_FALSE(lines->isEnabled());
    EXPECT_FALSE(lines->isChecked());
    EXPECT_FALSE(points->isEnabled());
    EXPECT_TRUE(window->sheetLayout().border);
    border->click();
    EXPECT_TRUE(lines->isEnabled());
    EXPECT_TRUE(points->isEnabled());

    // The same interlock applies when a job opens with a border already set.
    job.initialBorder = true;
    auto bordered = rig.open(job);
    EXPECT_TRUE(child<QCheckBox>(*bordered, "打印边框选择框")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*bordered, "打印裁切选择框")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*bordered, "打印裁切点选择框")->isEnabled());
}

TEST(LabelPrintWindow, QuickPreviewDrawsOnlyOutlines) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    // Counts the pixels whose grey level is below 128 across the whole page picture.
    auto darkPixels = [&] {
        const QImage& page = window->pagePicture();
        int dark = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    const int full = darkPixels();
    child<QCheckBox>(*window, "快速预览选择框")->click();
    const int outline = darkPixels();
    EXPECT_GT(outline, 0);
    // An outline-only preview must draw something, but less than a third of the full render's dark
    // pixels.
    EXPECT_LT(outline, full / 3);
}

TEST(LabelPrintWindow, RelayoutFollowsTheWindowWidth) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    window->show();
    // The expected geometry is derived from the resized width. The background stops 6 px short of
    // the right edge, the viewport leaves room for the scroll bars, and each bar runs along one
    // edge of the viewport.
    window->resize(1000, 700);
    auto* rule = child<QFrame>(*window, "外形框1");
    auto* background = child<QLabel>(*window, "背景标签");
    auto* viewport = child<QWidget>(*window, "图片框2");
    auto* vertical = child<QScrollBar>(*window, "纵向滚动条");
    auto* horizontal = child<QScrollBar>(*window, "横向滚动条");
    auto* tabs = child<QTabWidget>(*window, "新选择夹");
    EXPECT_EQ(rule->width(), 1000);
    EXPECT_EQ(background->width(), 1000 - background->x() - 6);
    EXPECT_EQ(background->height(), tabs->height() - 4);
    EXPECT_EQ(viewport->width(), background->width() - 2 * vertical->width());
    EXPECT_EQ(viewport->height(), background->height() - 2 * horizontal->height() - 4);
    EXPECT_EQ(vertical->x(), viewport->x() + viewport->width());
    EXPECT_EQ(vertical->height(), viewport->height());
    EXPECT_EQ(horizontal->y(), viewport->y() + viewport->height());
    EXPECT_EQ(horizontal->width(), viewport->width());

    // A new height alone lays nothing out again, but the status bar stays at the bottom.
    const QRect shown = viewport->geometry();
    auto* status = child<QWidget>(*window, "状态条1");
    // QRect::bottom is top + height − 1, so a status bar flush with the bottom has bottom() ==
    // height − 1.
    for (const int height : {650, 760}) {
        window->resize(1000, height);
        EXPECT_EQ(viewport->geometry(), shown) << height;
        EXPECT_EQ(status->geometry().bottom(), height - 1) << height;
        EXPECT_EQ(status->width(), 1000) << height;
    }
    window->hide();
}

TEST(LabelPrintWindow, ClosingEmptiesTheJobsCodes) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob(ean13Codes(3));
    // Destroying the window empties the job's codes but keeps its elements.
    rig.open(job).reset();
    EXPECT_TRUE(job.codes.isEmpty());
    EXPECT_EQ(job.elements.size(), 1u) << "the label description stays";
    // Reopening shows one entry holding the element's own code, the same as a job opened with no
    // codes.
    auto single = rig.open(job);
    EXPECT_EQ(entriesPerPage(*single), std::vector<int>{1});
    EXPECT_EQ(child<QTreeWidget>(*single, "树型框1")->topLevelItem(0)->child(0)->text(0),
              job.elements[0].code);
}

TEST(LabelPrintWindow, HelpStartsTheHelpViewer) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    // The help action goes through the rig's launcher. The test checks that exactly one command
    // was started, naming the help viewer and ending with the help file.
    menuAction(*window, QStringLiteral("获取帮助(&H)"))->trigger();
    ASSERT_EQ(rig.launcher.started.size(), 1);
    EXPECT_TRUE(rig.launcher.started[0].startsWith(QStringLiteral("hh.exe ")));
    EXPECT_TRUE(rig.launcher.started[0].endsWith(QStringLiteral("Barcodevexel.chm")));
}

TEST(LabelPrintWindow, CurrentPageTwoOfThreePrintsOneSheetWithTheCodesAfterPageOne) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob(ean13Codes(120));
    auto window = rig.open(job);
    auto* tree = child<QTreeWidget>(*window, "树型框1");
    // Page 2 is selected, then the tree's context menu, which has a single action, prints the
    // current page.
    tree->setCurrentItem(tree->topLevelItem(1));
    auto* treeMenu = child<QMenu>(*window, "右键");
    ASSERT_EQ(treeMenu->actions().size(), 1);
    EXPECT_EQ(treeMenu->actions()[0]->text(), QStringLiteral("打印当前页"));
    treeMenu->actions()[0]->trigger();

    ASSERT_EQ(rig.pdfs.size(), 1);
    const auto info = readPdfInfo(rig.pdfs[0]);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 1);
    std::vector<QRectF> labels;
    QStringList expected;
    // placeSlots lists page 2's slots with their ordinals, so ordinal − 1 indexes the codes and
    // page 2 starts at codes.at(50). Label rectangles are in hundredths of a millimetre (37.29 mm
    // → 3729). The sheet is written as page 1 of the PDF.
    placeSlots(window->sheetLayout(), 2, 2, [&](const SlotPlacement& slot) {
        labels.emplace_back(slot.x, slot.y, 3729, 2593);
        expected << job.codes.at(slot.ordinal - 1);
    });
    ASSERT_EQ(expected.size(), 50);
    EXPECT_EQ(expected.front(), job.codes.at(50));
    EXPECT_EQ(decodeLabels(rig.pdfs[0], 1, labels), expected);
}

TEST(LabelPrintWindow, StopDuringPageTwoOfFivePrintsTwoPages) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob(ean13Codes(230));
    auto window = rig.open(job);
    // 230 codes at 50 per page give 5 pages (4 full pages and 30 labels).
    ASSERT_EQ(window->pageCount(), 5);
    PrintProgressWindow* seen = nullptr;
    QObject::connect(
        window.get(), &LabelPrintWindow::printProgressOpened, [&](PrintProgressWindow* progress) {
            seen = progress;
            EXPECT_EQ(progress->windowTitle(), QStringLiteral("正在进行打印,请稍后......"));
            // progress is captured by value because this handler runs after the outer lambda has
            // returned, so a reference to its parameter would dangle. Stopping while page 2 is
            // shown leaves two pages in the PDF.
            QObject::connect(progress, &PrintProgressWindow::pageShown, [=](int page) {
                EXPECT_TRUE(progress->isVisible());
                EXPECT_EQ(progress->findChild<QLabel*>(QStringLiteral("页号标签"))->text(),
                          QString::number(page));
                if (page == 2) {
                    progress->stopButton()->click();
                }
            });
        });
    child<QPushButton>(*window, "开始打印")->click();
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(rig.pdfs.size(), 1);
    const auto info = readPdfInfo(rig.pdfs[0]);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 2);
}

TEST(LabelPrintWindow, SettingsChangedWhilePrintingLeaveTheJobAsItBegan) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob(ean13Codes(120));
    auto window = rig.open(job);
    QObject::connect(window.get(), &LabelPrintWindow::printProgressOpened,
                     [&](PrintProgressWindow* progress) {
                         QObject::connect(progress, &PrintProgressWindow::pageShown, [&](int page) {
                             if (page == 1) {
                                 // This margin makes the layout invalid, yet printing finishes all
                                 // 3 pages. The job keeps the layout it had when it started, while
                                 // the preview follows the new setting.
                                 child<QLineEdit>(*window, "左边位置编辑框")->setText("90");
                             }
                         });
                     });
    EXPECT_EQ(window->printAllPages().pagesPrinted, 3);
    EXPECT_EQ(window->pageCount(), 0) << "the preview took the new setting";
    ASSERT_EQ(rig.pdfs.size(), 1);
    EXPECT_EQ(readPdfInfo(rig.pdfs[0])->pages, 3);
}

TEST(LabelPrintWindow, CurrentPageLeftBeyondTheSheetsPrintsNoEmptySheet) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    auto window = rig.open(job);
    child<QLineEdit>(*window, "标签数量编辑框")->setText(QStringLiteral("60"));
    auto* tree = child<QTreeWidget>(*window, "树型框1");
    tree->setCurrentItem(tree->topLevelItem(1));
    ASSERT_EQ(window->currentPage(), 2);
    // Cutting the count to 10 leaves one page while the current page stays at 2. Printing it must
    // not start, and no PDF path may exist on disk.
    child<QLineEdit>(*window, "标签数量编辑框")->setText(QStringLiteral("10"));
    ASSERT_EQ(window->pageCount(), 1);
    ASSERT_EQ(window->currentPage(), 2);
    EXPECT_FALSE(window->printCurrentPage().started);
    for (const QString& pdf : rig.pdfs) {
        EXPECT_FALSE(QFile::exists(pdf)) << "no job reached the printer";
    }
}

TEST(LabelPrintWindow, NoPrinterPrintsNothingAndSaysNothing) {
    PrintWindowRig rig;
    // Without a printer, printing all pages, the print menu and printing the current page all do
    // nothing and show no message.
    rig.noPrinter = true;
    PrintJob job = smallLabelJob(ean13Codes(3));
    auto window = rig.open(job);
    EXPECT_FALSE(window->printAllPages().started);
    menuAction(*window, QStringLiteral("打印(&P)"))->trigger();
    menuAction(*window, QStringLiteral("打印当前页"))->trigger();
    EXPECT_TRUE(rig.dialogs.messages().empty());
}

TEST(LabelPrintWindow, PdfFileHoldsEveryLabelAtItsPlaceInOrder) {
    PrintWindowRig rig;
    // This job keeps symbolJob's own label size. The queued path answers the save dialog, and
    // allAnswersUsed confirms that the dialog asked for it.
    PrintJob job = symbolJob(ean13Codes(40));
    const QString pdf = rig.folder.filePath(QStringLiteral("labels.pdf"));
    rig.dialogs.queue(pdf);
    auto window = rig.open(job);
    child<QLineEdit>(*window, "打印起始位置编辑框")->setText(QStringLiteral("3"));
    child<QCheckBox>(*window, "打印镜像选择框")->click();
    ASSERT_EQ(window->pageCount(), 2);
    menuAction(*window, QStringLiteral("输出PDF文件(&D)..."))->trigger();
    EXPECT_TRUE(rig.dialogs.allAnswersUsed());
    EXPECT_TRUE(rig.dialogs.messages().empty());
    // rig.pdfs holds the printer's output, so an empty list means the labels went only to the
    // chosen file.
    EXPECT_TRUE(rig.pdfs.isEmpty()) << "the file, not the printer";

    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 2);
    // A4 width in points: 210 × 72 / 25.4 ≈ 595.3.
    EXPECT_NEAR(info->pageSizePoints.width(), 210 * 72 / 25.4, 1);
    const double width = double(job.labelWidthMm) * 100;
    const double height = double(job.labelHeightMm) * 100;
    for (int page = 1; page <= 2; ++page) {
        std::vector<QRectF> labels;
        QStringList expected;
        // With start position 3, page 1's placements begin at the third slot. Each page's codes
        // are decoded at the placed rectangles and compared in ordinal order.
        placeSlots(window->sheetLayout(), page, page, [&](const SlotPlacement& slot) {
            labels.emplace_back(slot.x, slot.y, width, height);
            expected << job.codes.at(slot.ordinal - 1);
        });
        EXPECT_EQ(decodeLabels(pdf, page, labels), expected) << "page " << page;
    }
}

// A PDF target the printer system drops after the first label.
class DroppingPdfTarget final : public PrintTarget {
public:
    // Forwards every call to a PDF file target for the same path. It only counts the surface()
    // requests.
    explicit DroppingPdfTarget(const QString& path) : file_(pdfFileTarget(path)) {}
    bool startPrint(int width, int height, PageOrientation orientation) override {
        return file_->startPrint(width, height, orientation);
    }
    Surface& surface() override {
        ++calls_;
        return file_->surface();
    }
    void newPage() override { file_->newPage(); }
    bool endPrint() override { return file_->endPrint(); }
    void cancelPrint() override { file_->cancelPrint(); }
    // Reports the job cancelled once the surface has been requested more than once, or whenever
    // the wrapped target itself reports cancellation.
    bool jobCancelled() const override { return calls_ > 1 || file_->jobCancelled(); }
    int copyNumber() const override { return file_->copyNumber(); }

private:
    std::unique_ptr<PrintTarget> file_;
    int calls_ = 0;
};

TEST(LabelPrintWindow, DroppedPdfJobLeavesTheEarlierFileAsItWas) {
    PrintWindowRig rig;
    PrintJob job = symbolJob(ean13Codes(40));
    const QString pdf = rig.folder.filePath(QStringLiteral("labels.pdf"));
    // This file holds bytes written before the export, which the dropped job must leave untouched.
    const QByteArray earlier("%PDF-1.4 the sheets printed yesterday");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    rig.dialogs.queue(pdf);
    auto window = rig.open(job);
    window->setPdfTargetFactory(
        [](const QString& path) { return std::make_unique<DroppingPdfTarget>(path); });
    menuAction(*window, QStringLiteral("输出PDF文件(&D)..."))->trigger();
    EXPECT_TRUE(rig.dialogs.allAnswersUsed());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // The listing includes hidden files, so an extra file matching the pattern left by the dropped
    // job would fail the check.
    EXPECT_EQ(QDir(rig.folder.path()).entryList({QStringLiteral("*labels*")},
                                                QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("labels.pdf")});
}

TEST(LabelPrintWindow, PdfThatCannotBeWrittenIsReported) {
    PrintWindowRig rig;
    PrintJob job = smallLabelJob({});
    // The parent folders do not exist, so the file cannot be created. Exactly one exclamation
    // message must report the failure with the expected prefix.
    rig.dialogs.queue(rig.folder.filePath(QStringLiteral("missing/folder/labels.pdf")));
    auto window = rig.open(job);
    menuAction(*window, QStringLiteral("输出PDF文件(&D)..."))->trigger();
    ASSERT_EQ(rig.dialogs.messages().size(), 1u);
    EXPECT_TRUE(rig.dialogs.messages()[0].text.startsWith(QStringLiteral("PDF文件写入失败：")));
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace cm::test
