/*
 * Keeps one generator window that fills its grid, opens the grid's preview dialog and closes
 * itself once that preview is gone. buildReport makes the window when currentWindow is null and
 * calls build(). build() hides the requesting settings window, fills the grid under a wait cursor,
 * and then either hands control back to the requester or opens the preview and starts the watch
 * timer. The window deletes itself on close, which clears currentWindow, so the next report gets a
 * new window.
 */
#include "composer/reports/report_preview_window.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "composer/platform/ui/wait_cursor.h"
#include "composer/reports/report_source.h"

namespace cm {

namespace {

QPointer<ReportPreviewWindow> currentWindow;

}  // namespace

ReportPreviewWindow::ReportPreviewWindow(Dialogs& dialogs) : dialogs_(dialogs) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    setWindowTitle(QStringLiteral("Barcode Vexel:"));
    auto* label = new QLabel(QStringLiteral("正在生成预览，请稍等... ..."), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    setAttribute(Qt::WA_DeleteOnClose);
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, &ReportPreviewWindow::watchTick);
}

ReportPreviewWindow* ReportPreviewWindow::current() { return currentWindow; }

QWidget* ReportPreviewWindow::findPreviewWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == kPreviewTitle) {
            return window;
        }
    }
    return nullptr;
}

BuildOutcome ReportPreviewWindow::build(const ReportSource& source, const ReportRequest& request,
                                        ReportRequester* requester) {
    if (requester) {
        requester->hideForBuild();
    }
    if (!source.reportStyle()) {
        // Called only so the builder shows its refusal; it returns before touching the grid.
        fillReportGrid(source, request, grid_, dialogs_, this);
        if (requester) {
            requester->showAgain(false);
        }
        return BuildOutcome::NotReportStyle;
    }
    // The window is visible only while the grid is filled and is hidden again right after.
    show();
    BuildOutcome outcome;
    {
        const WaitCursor wait;
        if (preview_) {
            // An earlier preview is closed before its grid is refilled.
            preview_->close();
        }
        outcome = fillReportGrid(source, request, grid_, dialogs_, this);
    }
    hide();
    switch (outcome) {
        case BuildOutcome::Built:
            break;
        case BuildOutcome::NoTemplate:
            if (requester) {
                // Without a template the requester is closed rather than shown again.
                requester->closeForPreview();
            }
            return outcome;
        default:
            if (requester) {
                // After a refused scaling question the requester reopens on its basic tab.
                requester->showAgain(outcome == BuildOutcome::Cancelled);
            }
            return outcome;
    }
    if (requester) {
        requester->closeForPreview();
    }
    preview_ = new ReportPreviewDialog(grid_, dialogs_, this);
    preview_->show();
    // When no preview window is found, watched_ stays null and the first tick closes this window.
    watched_ = findPreviewWindow();
    watch_.start();
    return outcome;
}

void ReportPreviewWindow::watchTick() {
    if (watched_) {
        // The preview is looked up again by title on each tick, so watched_ turns null once it is
        // hidden or gone.
        watched_ = findPreviewWindow();
        return;
    }
    watch_.stop();
    // With WA_DeleteOnClose set, closing deletes the window, and currentWindow becomes null.
    close();
}

BuildOutcome buildReport(const ReportSource& source, const ReportRequest& request,
                         ReportRequester* requester, Dialogs& dialogs) {
    if (!currentWindow) {
        currentWindow = new ReportPreviewWindow(dialogs);
    }
    return currentWindow->build(source, request, requester);
}

}  // namespace cm
