#include "composer/printing/page_printing.h"

#include <algorithm>

#include "composer/platform/drawing/printer_surface.h"

namespace cm {

namespace {

// Whether the list names one of the pages 1..pages, by the text the walk matches.
bool listsAnyPage(const QStringList& pageList, int pages) {
    return std::any_of(pageList.begin(), pageList.end(), [pages](const QString& entry) {
        bool number = false;
        const int page = entry.toInt(&number);
        return number && page >= 1 && page <= pages && QString::number(page) == entry;
    });
}

}  // namespace

PrintOutcome printPages(PrintTarget* target, const PrintJob& job, SheetLayout& layout,
                        const PrintRequest& request, PrintProgress& progress) {
    PrintOutcome outcome;
    if (computeCapacity(layout) < 1 || target == nullptr) {
        return outcome;
    }
    // A listed page beyond the sheets (the page shown before a setting cut the page count)
    // would send an empty sheet.
    if (request.onlyListed && !listsAnyPage(request.pageList, layout.pages)) {
        return outcome;
    }
    const PageOrientation orientation =
        layout.landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
    if (!target->startPrint(static_cast<int>(layout.paperWidthTenths),
                            static_cast<int>(layout.paperHeightTenths), orientation)) {
        return outcome;
    }
    outcome.started = true;
    progress.begin();

    QStringList pending = request.pageList;
    bool listExhausted = false;
    // The new page after a sheet is started only when another sheet follows, so the job never
    // ends on an empty sheet.
    bool sheetFinished = false;
    for (int page = 1; page <= layout.pages; ++page) {
        bool listed = false;
        if (pending.isEmpty()) {
            listExhausted = true;
        } else {
            listed = pending.removeOne(QString::number(page));
        }
        const bool printed = !request.onlyListed || listed;
        if (printed) {
            if (sheetFinished) {
                target->newPage();
                sheetFinished = false;
            }
            progress.showPage(page, target->copyNumber());
            progress.letEventsRun();
            bool cancelled = false;
            placeSlots(layout, page, page, [&](const SlotPlacement& slot) {
                cancelled = cancelled || !drawLabel(*target, job, slot.ordinal, slot.x, slot.y,
                                                    request.decorations, request.pixelUnits);
            });
            if (cancelled) {
                target->cancelPrint();
                progress.finish();
                outcome.cancelled = true;
                return outcome;
            }
            ++outcome.pagesPrinted;
        }
        progress.letEventsRun();
        if ((request.onlyListed && listExhausted) || progress.stopRequested()) {
            break;
        }
        if (printed) {
            sheetFinished = true;
        }
    }
    outcome.finished = target->endPrint();
    progress.finish();
    return outcome;
}

}  // namespace cm
