#pragma once
// Sending the sheets of a job to a print target, page by page, with progress and stop.

#include <QStringList>

#include "composer/printing/label_drawing.h"
#include "composer/printing/print_job.h"
#include "composer/printing/print_target.h"
#include "composer/printing/sheet_layout.h"

namespace cm {

// What a running job reports to, and asks of, the user.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void begin() = 0;
    virtual void showPage(int page, int copyNumber) = 0;
    // Lets pending window events run, so the stop button can act.
    virtual void letEventsRun() = 0;
    virtual bool stopRequested() const = 0;
    // Closes the window and clears the stop request.
    virtual void finish() = 0;
};

// For jobs that nobody watches and nobody stops: command lines, benchmarks.
class SilentPrintProgress final : public PrintProgress {
public:
    void begin() override {}
    void showPage(int, int) override {}
    void letEventsRun() override {}
    bool stopRequested() const override { return false; }
    void finish() override {}
};

struct PrintRequest {
    // Page numbers as texts; empty when all pages print.
    QStringList pageList;
    bool onlyListed = false;
    Decorations decorations;
    int pixelUnits = 0;  // one preview pixel in units: the printer's decoration pen
};

struct PrintOutcome {
    bool started = false;
    bool cancelled = false;
    bool finished = false;  // the job reached the printer or the file whole
    int pagesPrinted = 0;
};

// Recomputes the capacity; prints nothing when no page fits or the target is null or refuses.
PrintOutcome printPages(PrintTarget* target, const PrintJob& job, SheetLayout& layout,
                        const PrintRequest& request, PrintProgress& progress);

}  // namespace cm
