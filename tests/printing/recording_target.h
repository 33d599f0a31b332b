#pragma once
// A print target that records the job on a RecordingSurface: paper, pages and every drawing call.

#include <vector>

#include "composer/platform/drawing/printer_surface.h"
#include "composer/printing/print_target.h"
#include "tests/support/recording_surface.h"

namespace cm {

class RecordingTarget final : public PrintTarget {
public:
    bool startPrint(int paperWidthTenthMm, int paperHeightTenthMm,
                    PageOrientation orientation) override {
        paperWidth = paperWidthTenthMm;
        paperHeight = paperHeightTenthMm;
        this->orientation = orientation;
        started = refuseStart ? 0 : started + 1;
        return !refuseStart;
    }
    Surface& surface() override { return page; }
    void newPage() override { pageEnds.push_back(int(page.calls().size())); }
    bool endPrint() override {
        ended = true;
        return true;
    }
    void cancelPrint() override { cancelled = true; }
    bool jobCancelled() const override {
        return cancelled || (cancelAfterCalls >= 0 && int(page.calls().size()) >= cancelAfterCalls);
    }
    int copyNumber() const override { return 1; }

    // Pages drawn so far: each new page closes one, ending the job closes the last.
    int sheets() const { return int(pageEnds.size()) + (ended && !page.calls().empty() ? 1 : 0); }

    RecordingSurface page{21000, 29700};
    bool refuseStart = false;
    int cancelAfterCalls = -1;  // the printer drops the job once this many calls were made
    int started = 0;
    int paperWidth = 0;
    int paperHeight = 0;
    PageOrientation orientation = PageOrientation::Portrait;
    std::vector<int> pageEnds;  // call count at each new page
    bool ended = false;
    bool cancelled = false;
};

}  // namespace cm
