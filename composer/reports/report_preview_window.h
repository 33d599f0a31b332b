#pragma once
// The hidden report generator window: it holds the grid, fills it, opens the grid's print
// preview and watches for that preview to close (previewWatch, every 200 ms), then goes away.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "composer/reports/grid/report_grid.h"
#include "composer/reports/grid/report_preview_dialog.h"
#include "composer/reports/report_builder.h"

namespace cm {

class Dialogs;
class ReportSource;

// What the builder does with the settings window that asked for the report.
class ReportRequester {
public:
    virtual ~ReportRequester() = default;
    virtual void hideForBuild() = 0;
    // Back to the user: after a refusal, or on the tab "基本设置" after the scaling question.
    virtual void showAgain(bool basicTab) = 0;
    virtual void closeForPreview() = 0;
};

class ReportPreviewWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWatchMs = 200;

    explicit ReportPreviewWindow(Dialogs& dialogs);

    BuildOutcome build(const ReportSource& source, const ReportRequest& request,
                       ReportRequester* requester);

    const ReportGrid& grid() const { return grid_; }
    ReportPreviewDialog* preview() const { return preview_; }
    QTimer& previewWatch() { return watch_; }

    // The generator window of the running report, if any.
    static ReportPreviewWindow* current();
    // A visible top-level window titled "打印预览", or null.
    static QWidget* findPreviewWindow();
    // One tick of previewWatch: forgets a preview that has gone, and goes away itself a tick
    // after that.
    void watchTick();

private:
    Dialogs& dialogs_;
    ReportGrid grid_;
    QPointer<ReportPreviewDialog> preview_;
    QPointer<QWidget> watched_;
    QTimer watch_;
};

// Builds the report in the generator window (made when there is none) and opens its preview.
BuildOutcome buildReport(const ReportSource& source, const ReportRequest& request,
                         ReportRequester* requester, Dialogs& dialogs);

}  // namespace cm
