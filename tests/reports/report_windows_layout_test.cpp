// The report windows as a user sees them: every caption shown whole and no two controls on top
// of each other, on every tab. With CM_SCREENSHOT_DIR set, each view is also saved as a PNG.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "composer/reports/formula_window.h"
#include "composer/reports/grid/report_preview_dialog.h"
#include "composer/reports/report_builder.h"
#include "composer/reports/report_source.h"
#include "tests/reports/settings_rig.h"

namespace cm {
namespace {

using test::SettingsRig;

// Writes a PNG of the window only when CM_SCREENSHOT_DIR is set and not empty. mkpath creates the
// folder first, so a missing folder does not stop the save, and each file is named after its view,
// as in settings_tab1.png.
void saveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("CM_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

// Captions cut short and controls that cover one another, among the visible ones.
QStringList layoutFaults(QWidget& window) {
    QStringList faults;
    // findChildren searches recursively, so controls inside group boxes and on every tab page are
    // checked, not only direct children.
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // isVisibleTo does not depend on the window itself being on screen, so the controls of
        // hidden tab pages are skipped while those of the current page are checked.
        if (!w->isVisibleTo(&window)) {
            continue;
        }
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            caption = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            caption = button->text();
        }
        // A caption counts as cut when its control is narrower than its size hint. A label 40
        // pixels wide whose hint is 52 gives "cut: "…" 40 < 52". Controls without a caption are
        // not measured.
        if (!caption.isEmpty() && w->width() < w->sizeHint().width()) {
            faults << QStringLiteral("cut: \"%1\" %2 < %3")
                          .arg(caption)
                          .arg(w->width())
                          .arg(w->sizeHint().width());
        }
    }
    for (QWidget* a : widgets) {
        for (QWidget* b : widgets) {
            // Comparing the pointers visits each unordered pair once and never pairs a control
            // with itself. Requiring one parent keeps both geometries in the same coordinates.
            // Only labels and buttons are compared, so a caption lying inside its group box frame
            // does not count.
            if (a < b && a->parentWidget() == b->parentWidget() && a->isVisibleTo(&window) &&
                b->isVisibleTo(&window) && a->isWindow() == false &&
                a->geometry().intersects(b->geometry()) &&
                (qobject_cast<QLabel*>(a) || qobject_cast<QAbstractButton*>(a)) &&
                (qobject_cast<QLabel*>(b) || qobject_cast<QAbstractButton*>(b))) {
                // Unnamed controls are reported by class name, so the fault still says what
                // collided.
                faults << QStringLiteral("overlap: %1 / %2")
                              .arg(a->objectName().isEmpty() ? a->metaObject()->className()
                                                             : a->objectName(),
                                   b->objectName().isEmpty() ? b->metaObject()->className()
                                                             : b->objectName());
            }
        }
    }
    return faults;
}

TEST(ReportWindowsLayout, SettingsTabsShowEveryCaptionWhole) {
    SettingsRig rig;
    // A non-empty title, header and formula give the tabs content to lay out, not only their empty
    // state.
    ReportSettingsWindow& window = rig.open(QStringLiteral("库存表"), QStringLiteral("左|中|右"));
    window.addFormula({QStringLiteral("金额"), QStringLiteral("[数 量]*[零售价格]")});
    auto* tabs = rig.find<QTabWidget>("选择夹1");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // adjustSize and processEvents let the window resize and its layouts settle for the tab
        // just shown, before any size is read.
        window.adjustSize();
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutFaults(window), QStringList()) << "tab " << tab;
        // Tab indices start at zero, so the shots are numbered from 1.
        saveShot(window, QStringLiteral("settings_tab%1").arg(tab + 1));
    }
}

TEST(ReportWindowsLayout, FormulaWindowShowsEveryCaptionWhole) {
    SettingsRig rig;
    rig.open();
    // The formula window is built on the opened settings window, so open must run first.
    FormulaWindow window(*rig.window, rig.dialogs, false);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(layoutFaults(window), QStringList());
    saveShot(window, QStringLiteral("formula_window"));
}

TEST(ReportWindowsLayout, PreviewShowsTheFirstPage) {
    ReportRequest request;
    request.title = QStringLiteral("库存日报");
    request.headerParts = {QStringLiteral("Norvane科技有限公司"), QStringLiteral("2011年3月7日")};
    request.footerParts = {QStringLiteral("第一仓库")};
    request.columns = {0, 1, 4, 7, 9};
    request.serial = true;
    request.paper = 2;
    request.pageNumberPosition = 5;
    request.colours.mode = 1;
    request.totals = TotalsMode::Statistics;
    request.statisticsNames = {QStringLiteral("零售价格")};
    request.formulaColumns = {{QStringLiteral("金额"), QStringLiteral("[数 量]*[零售价格]")}};
    // The last page is found through pageCount, so its shot works however many pages these sixty
    // rows fill.
    const auto list = test::libraryList(test::numberedRows(60));
    ReportGrid grid;
    ScriptedDialogs dialogs;
    // The preview is built only when the grid was filled, so a failed build stops the test here.
    ASSERT_EQ(fillReportGrid(ReportSource(*list), request, grid, dialogs), BuildOutcome::Built);
    ReportPreviewDialog preview(grid, dialogs);
    preview.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(layoutFaults(preview), QStringList());
    // pageImage takes a page index and a resolution. A page 210 mm wide at 96 dpi is 210 / 25.4 ×
    // 96 ≈ 793.7 pixels, so 794.
    const QImage page = preview.pageImage(0, 96);
    EXPECT_EQ(page.width(), 794);  // A4 at 96 dpi
    saveShot(preview, QStringLiteral("preview"));
    // The last page is saved only together with the other shots; pageCount - 1 is its zero-based
    // index.
    if (!qEnvironmentVariableIsEmpty("CM_SCREENSHOT_DIR")) {
        preview.pageImage(preview.pageCount() - 1, 96)
            .save(QDir(qEnvironmentVariable("CM_SCREENSHOT_DIR")).filePath("preview_last.png"));
    }
}

}  // namespace
}  // namespace cm
