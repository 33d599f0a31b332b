// The report settings window driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "composer/reports/report_preview_window.h"
#include "tests/reports/settings_rig.h"

namespace cm {
namespace {

using test::SettingsRig;

// Unticks every print column, so a request stops at "没有选择要进行打印的列！" once the checks
// before it pass.
void untickColumns(SettingsRig& rig) {
    // click() emits clicked, which setChecked does not, so the window's handling of a user click
    // runs. The click is skipped when the box is already clear, since it would then tick every
    // column.
    QCheckBox* all = rig.find<QCheckBox>("打印列全选");
    if (all->isChecked()) {
        all->click();
    }
}

// message is the text of the one dialog shown, and tab is the current page of 选择夹1 afterwards.
struct FieldCase {
    const char* field;
    const char* text;
    const char* message;  // the refusal, or the no-columns message when the field passes
    int tab;
};

class FieldChecks : public ::testing::TestWithParam<FieldCase> {};

// With no columns ticked, the request always ends in exactly one message: the field's own refusal
// if it fails, otherwise the no-columns one. This shows the field check runs first.
TEST_P(FieldChecks, RefuseInOrderOnTheirTab) {
    SettingsRig rig;
    rig.open();
    untickColumns(rig);
    rig.find<QLineEdit>(GetParam().field)->setText(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(rig.window->requestPreview());
    ASSERT_EQ(rig.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig.dialogs.messages()[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(rig.find<QTabWidget>("选择夹1")->currentIndex(), GetParam().tab);
}

const char* const kStatsRange = "统计行保留位数的设置范围为-3到3之间！";
const char* const kNoColumnsText = "没有选择要进行打印的列！";

// The digit fields take -3 to 3 and an empty value, and full-width input such as －３ is read as a
// number. Each refusal moves to its own tab: 0 for header and footer, 1 for the new-column digits,
// 2 for the statistics digits.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldChecks,
    ::testing::Values(FieldCase{"统计行保留位数", "-3", kNoColumnsText, 1},
                      FieldCase{"统计行保留位数", "3", kNoColumnsText, 1},
                      FieldCase{"统计行保留位数", "", kNoColumnsText, 1},
                      FieldCase{"统计行保留位数", "2.5", kNoColumnsText, 1},
                      FieldCase{"统计行保留位数", "3.5", kStatsRange, 2},
                      FieldCase{"统计行保留位数", "-4", kStatsRange, 2},
                      FieldCase{"新增列保留位数", "4", "新增列保留位数的设置范围为-3到3之间！", 1},
                      FieldCase{"新增列保留位数", "－３", kNoColumnsText, 1},
                      FieldCase{"页眉", "左|中|右", kNoColumnsText, 1},
                      FieldCase{"页眉", "a|b|c|d", "页眉中设置的“|”不能多于3个！", 0},
                      FieldCase{"页脚", "a|b|c|d", "页脚中设置的“|”不能多于3个！", 0}));

// The window starts from the list: 13 columns, all ticked, with the statistics list greyed out
// until a totals choice enables it.
TEST(ReportSettingsWindow, StartsWithTheListTitlesTrimmedAndTicked) {
    SettingsRig rig;
    rig.open();
    const QListWidget* columns = rig.find<QListWidget>("显示列表框");
    ASSERT_EQ(columns->count(), 13);
    EXPECT_EQ(columns->item(1)->text(), QStringLiteral("条码号码"));
    EXPECT_EQ(columns->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(rig.find<QListWidget>("统计列表框")->count(), 13);
    EXPECT_FALSE(rig.find<QListWidget>("统计列表框")->isEnabled());
    EXPECT_EQ(rig.find<QLineEdit>("字体大小")->text(), QStringLiteral("30"));
    EXPECT_TRUE(rig.find<QRadioButton>("线型1")->isChecked());
    EXPECT_EQ(rig.window->windowTitle(), QStringLiteral("Barcode Vexel 报表打印设置:"));
}

// With the keep box ticked, a request stores ID 1 and the settings, even though it stops at the
// no-columns check. Unticked, it writes ID 0 and leaves the other keys alone, so the next open
// ignores the stored paper.
TEST(ReportSettingsWindow, UntickedKeepStoresOnlyIdZero) {
    SettingsRig rig;
    rig.open(QStringLiteral("标题一"));
    rig.find<QCheckBox>("保存配置")->setChecked(true);
    rig.find<QComboBox>("纸张")->setCurrentIndex(3);
    untickColumns(rig);
    rig.window->requestPreview();
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/ID")).toInt(), 1);
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/纸张")).toInt(), 3);
    // Booleans are stored as text, not as numbers.
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/增加序号")).toString(),
              QStringLiteral("假"));

    rig.find<QCheckBox>("保存配置")->setChecked(false);
    rig.window->requestPreview();
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/ID")).toInt(), 0);
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/纸张")).toInt(), 3);  // left as it was
    rig.open();
    EXPECT_EQ(rig.find<QComboBox>("纸张")->currentIndex(), 0);  // the form's default
}

// The four texts follow open()'s arguments even when those are empty, as title and remark are
// here. Paper, row count, serial, orientation, custom columns and colour come back from the store.
TEST(ReportSettingsWindow, StoredTextsGiveWayToTheOpenersAndTheRestStays) {
    SettingsRig rig;
    ReportSettings stored;
    stored.title = QStringLiteral("旧标题");
    stored.header = QStringLiteral("旧页眉");
    stored.footer = QStringLiteral("旧页脚");
    stored.remark = QStringLiteral("旧备注");
    stored.paper = 2;
    stored.rowsPerPage = QStringLiteral("20");
    stored.serial = true;
    stored.orientation = 1;
    stored.customColumns = true;
    stored.oddColumn = 0x123456;
    saveReportSettings(rig.settings, stored);
    // The arguments are title, header, footer and remark, in that order.
    rig.open(QString(), QStringLiteral("Norvane科技有限公司"), QStringLiteral("2011年3月7日"),
             QString());
    EXPECT_EQ(rig.find<QLineEdit>("标题")->text(), QString());
    EXPECT_EQ(rig.find<QLineEdit>("页眉")->text(), QStringLiteral("Norvane科技有限公司"));
    EXPECT_EQ(rig.find<QLineEdit>("页脚")->text(), QStringLiteral("2011年3月7日"));
    EXPECT_EQ(rig.find<QPlainTextEdit>("备注")->toPlainText(), QString());
    EXPECT_EQ(rig.find<QComboBox>("纸张")->currentIndex(), 2);
    EXPECT_EQ(rig.find<QLineEdit>("行数")->text(), QStringLiteral("20"));
    EXPECT_TRUE(rig.find<QCheckBox>("序号")->isChecked());
    EXPECT_TRUE(rig.find<QRadioButton>("纸张方向1")->isChecked());
    EXPECT_TRUE(rig.find<QCheckBox>("自定义列")->isChecked());
    EXPECT_TRUE(rig.find<QPushButton>("奇列色")->isEnabled());
    // saveReportSettings writes oddColumn with its outer bytes swapped, 0x123456 as 0x563412, and
    // reading swaps them back, so the request sees the value as given.
    EXPECT_EQ(rig.window->request().colours.colour2, 0x123456u);
    // COLORREF in the store: red in the low byte.
    EXPECT_EQ(rig.settings.value(QStringLiteral("打印设置/奇列")).toUInt(), 0x563412u);
}

// clicks run in order, and ticked names the boxes left ticked. The two flags say whether the row
// and column colour buttons are enabled, and mode is the request's colour mode.
struct ColourBoxCase {
    std::vector<const char*> clicks;
    std::vector<const char*> ticked;  // of the four boxes, afterwards
    bool rowPickers;
    bool columnPickers;
    int mode;
};

class ColourBoxes : public ::testing::TestWithParam<ColourBoxCase> {};

// The four boxes act as one choice: ticking one clears the others, and clicking the ticked one
// clears it. Mode is 1 for 自配色, 2 for 自定义行, 3 for 自定义列, and 0 for 默认色 or none. Row buttons enable
// only with 自定义行, column buttons only with 自定义列.
TEST_P(ColourBoxes, ActAsOneChoice) {
    SettingsRig rig;
    rig.open();
    for (const char* name : GetParam().clicks) {
        rig.find<QCheckBox>(name)->click();
    }
    for (const char* name : {"默认色", "自配色", "自定义行", "自定义列"}) {
        // qstrcmp compares the text, since two equal literals need not share an address.
        const bool expected = std::find_if(GetParam().ticked.begin(), GetParam().ticked.end(),
                                           [&](const char* t) { return !qstrcmp(t, name); }) !=
                              GetParam().ticked.end();
        EXPECT_EQ(rig.find<QCheckBox>(name)->isChecked(), expected) << name;
    }
    for (const char* name : {"标题颜色", "奇行色", "偶行色"}) {
        EXPECT_EQ(rig.find<QPushButton>(name)->isEnabled(), GetParam().rowPickers) << name;
    }
    for (const char* name : {"标题颜色1", "奇列色", "偶列色"}) {
        EXPECT_EQ(rig.find<QPushButton>(name)->isEnabled(), GetParam().columnPickers) << name;
    }
    EXPECT_EQ(rig.window->request().colours.mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ColourBoxes,
    ::testing::Values(ColourBoxCase{{}, {}, false, false, 0},
                      ColourBoxCase{{"自定义行", "自定义列"}, {"自定义列"}, false, true, 3},
                      ColourBoxCase{{"自定义列", "自定义行"}, {"自定义行"}, true, false, 2},
                      ColourBoxCase{{"自定义行", "默认色"}, {"默认色"}, false, false, 0},
                      ColourBoxCase{{"默认色", "自配色"}, {"自配色"}, false, false, 1},
                      ColourBoxCase{{"自配色", "自配色"}, {}, false, false, 0},
                      ColourBoxCase{{"自定义行", "自定义行"}, {}, false, false, 0}));

TEST(ReportSettingsWindow, EmptyFontSizeTakesTheListFont) {
    SettingsRig rig;
    rig.open();
    rig.find<QLineEdit>("字体大小")->clear();
    EXPECT_EQ(rig.window->request().fontSize, 29);  // 9 points x 3.3, truncated
    // Full-width digits are read and the fraction is truncated: ４５.９ gives 45.
    rig.find<QLineEdit>("字体大小")->setText(QStringLiteral("４５.９"));
    EXPECT_EQ(rig.window->request().fontSize, 45);
}

// 打统计 enables the statistics list and digits, and 打合计 disables the statistics select-all. Back on
// 打统计 with no statistic column ticked, the request fails with an error caption and moves to tab 2.
TEST(ReportSettingsWindow, TotalsButtonsEnableTheStatisticsControls) {
    SettingsRig rig;
    rig.open();
    rig.find<QRadioButton>("打统计")->click();
    EXPECT_TRUE(rig.find<QListWidget>("统计列表框")->isEnabled());
    EXPECT_TRUE(rig.find<QLineEdit>("统计行保留位数")->isEnabled());
    rig.find<QRadioButton>("打合计")->click();
    EXPECT_FALSE(rig.find<QCheckBox>("统计列全选")->isEnabled());
    rig.find<QRadioButton>("打统计")->click();
    EXPECT_FALSE(rig.window->requestPreview());
    EXPECT_EQ(rig.dialogs.messages().back().text, QStringLiteral("没有选择要进行统计的列！"));
    EXPECT_EQ(rig.dialogs.messages().back().caption, QStringLiteral("错误"));
    EXPECT_EQ(rig.find<QTabWidget>("选择夹1")->currentIndex(), 2);
}

// Leaving tab 2 and coming back rebuilds the statistics list from the ticked display columns plus
// formulas. Item 0 is unticked, so the old item 1 leads, and the formula ends the list ticked
// because select-all was set before the rebuild.
TEST(ReportSettingsWindow, TabSwitchRebuildsTheStatisticsList) {
    SettingsRig rig;
    rig.open();
    rig.find<QListWidget>("显示列表框")->item(0)->setCheckState(Qt::Unchecked);
    rig.window->addFormula({QStringLiteral("金额"), QStringLiteral("[数 量]*2")});
    rig.find<QCheckBox>("统计列全选")->setChecked(true);
    rig.find<QTabWidget>("选择夹1")->setCurrentIndex(0);
    rig.find<QTabWidget>("选择夹1")->setCurrentIndex(2);
    const QListWidget* statistics = rig.find<QListWidget>("统计列表框");
    ASSERT_EQ(statistics->count(), 13);  // 12 ticked columns and the formula
    EXPECT_EQ(statistics->item(0)->text(), QStringLiteral("条码号码"));
    EXPECT_EQ(statistics->item(12)->text(), QStringLiteral("金额"));
    EXPECT_EQ(statistics->item(12)->checkState(), Qt::Checked);
}

// An empty list refuses with one exclamation message and opens no window.
TEST(ReportSettingsWindow, EmptyLibraryListOpensNothing) {
    SettingsRig rig(QList<QStringList>{});
    EXPECT_EQ(openLibraryReport(&rig.library, *rig.list, rig.services), nullptr);
    ASSERT_EQ(rig.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig.dialogs.messages()[0].text, QStringLiteral("没有要打印的报表记录！"));
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(rig.dialogs.messages()[0].caption, QStringLiteral("Barcode Vexel:"));
}

// The header and footer come from the rig's services, not from open() arguments.
TEST(ReportSettingsWindow, LibraryReportOpensWithTheCompanyAndTodaysDate) {
    SettingsRig rig;
    rig.window = openLibraryReport(&rig.library, *rig.list, rig.services);
    ASSERT_TRUE(rig.window);
    EXPECT_EQ(rig.find<QLineEdit>("页眉")->text(), QStringLiteral("Norvane科技有限公司"));
    EXPECT_EQ(rig.find<QLineEdit>("页脚")->text(), QStringLiteral("2011年3月7日"));
}

TEST(ReportSettingsWindow, PreviewOpensClosesTheSettingsAndTheWatchEndsWithIt) {
    SettingsRig rig;
    rig.open(QStringLiteral("库存"));
    rig.find<QComboBox>("纸张")->setCurrentIndex(1);  // A3: wide enough for all 13 columns
    ASSERT_TRUE(rig.window->requestPreview());
    // The closed settings window is deleted later, so deferred deletes must run before its
    // QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rig.window);  // closed when the preview opened
    ReportPreviewWindow* generator = ReportPreviewWindow::current();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->previewWatch().interval(), 200);
    EXPECT_TRUE(generator->previewWatch().isActive());
    ASSERT_NE(ReportPreviewWindow::findPreviewWindow(), nullptr);
    EXPECT_EQ(generator->preview()->windowTitle(), QStringLiteral("打印预览"));
    EXPECT_EQ(generator->grid().text(1, 1), QStringLiteral("库存"));

    // Opening the settings over the showing preview leaves the lists empty.
    generator->preview()->activateWindow();
    QApplication::setActiveWindow(generator->preview());
    rig.open();
    EXPECT_EQ(rig.find<QListWidget>("显示列表框")->count(), 0);
    // rig.window is a QPointer, so the window is deleted through data(), and the pointer then
    // reads null.
    delete rig.window.data();

    generator->preview()->close();
    // A QPointer turns null once the generator is deleted, which shows when the second tick
    // removes it.
    QPointer<ReportPreviewWindow> watched(generator);
    generator->watchTick();  // forgets the preview
    EXPECT_TRUE(watched);
    generator->watchTick();  // and goes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

TEST(ReportSettingsWindow, CancelOnTheScalingQuestionShowsTheSettingsAsTheyWere) {
    SettingsRig rig;
    rig.open(QStringLiteral("宽表"));
    rig.find<QComboBox>("纸张")->setCurrentIndex(3);  // A5 portrait: far too narrow
    rig.find<QLineEdit>("行数")->setText(QStringLiteral("15"));
    rig.find<QTabWidget>("选择夹1")->setCurrentIndex(2);
    // The answer is queued before the request so the scaling question raised inside it gets
    // Cancel. Afterwards the window shows again on tab 0 with its fields kept, no preview exists,
    // and no override cursor is left.
    rig.dialogs.queue(MessageAnswer::Cancel);
    rig.window->requestPreview();
    ASSERT_TRUE(rig.window);
    EXPECT_TRUE(rig.window->isVisible());
    EXPECT_EQ(rig.find<QTabWidget>("选择夹1")->currentIndex(), 0);
    EXPECT_EQ(rig.find<QComboBox>("纸张")->currentIndex(), 3);
    EXPECT_EQ(rig.find<QLineEdit>("行数")->text(), QStringLiteral("15"));
    EXPECT_EQ(rig.find<QLineEdit>("标题")->text(), QStringLiteral("宽表"));
    EXPECT_EQ(ReportPreviewWindow::findPreviewWindow(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace cm
