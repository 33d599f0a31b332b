// The library window's "打印报表" opens the report settings over its list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "composer/reports/report_settings_window.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

// Looks only at visible top-level ReportSettingsWindow widgets, so one that is hidden never
// counts; returns nullptr when none is shown.
ReportSettingsWindow* openSettings() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* settings = qobject_cast<ReportSettingsWindow*>(w); settings && w->isVisible()) {
            return settings;
        }
    }
    return nullptr;
}

TEST(LibraryReportButton, EmptyListOpensNothing) {
    LibraryRig rig;
    const auto window = rig.openWindow();
    // Drops the messages shown while opening, so the expectation sees only what the 打印1 click
    // produced.
    rig.dialogs.reset();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("打印1")), Qt::LeftButton);
    // An empty list stops at this single message and never reaches the settings window.
    EXPECT_EQ(rig.messageTexts(), QStringList{QStringLiteral("没有要打印的报表记录！")});
    EXPECT_EQ(openSettings(), nullptr);
}

TEST(LibraryReportButton, OpensTheSettingsOverTheList) {
    LibraryRig rig;
    rig.seed({product(QStringLiteral("6901234567892"), QStringLiteral("茶叶"))});
    const auto window = rig.openWindow();
    rig.dialogs.reset();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("打印1")), Qt::LeftButton);
    // The settings window opens as a top-level widget, so it is found by searching all top-level
    // widgets rather than the library window's children.
    ReportSettingsWindow* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->findChild<QLineEdit*>(QStringLiteral("页眉"))->text(),
              QStringLiteral("Norvane科技有限公司"));
    // The footer box starts with the date text of the rig's fixed day.
    EXPECT_EQ(settings->findChild<QLineEdit*>(QStringLiteral("页脚"))->text(),
              QStringLiteral("2011年3月7日"));
    const auto* columns = settings->findChild<QListWidget*>(QStringLiteral("显示列表框"));
    // One entry per list column, in column order, so entry 1 is the code column.
    ASSERT_EQ(columns->count(), 13);
    EXPECT_EQ(columns->item(1)->text(), QStringLiteral("条码号码"));
    // Deleted here so that a later openSettings call cannot find it.
    delete settings;
}

}  // namespace
}  // namespace cm::test
