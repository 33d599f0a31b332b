#pragma once
// Print progress for a job started from a command line: nobody watches it and nobody stops it.

#include "composer/printing/page_printing.h"

namespace cm {

class QuietProgress final : public PrintProgress {
public:
    void begin() override {}
    void showPage(int, int) override {}
    void letEventsRun() override {}
    bool stopRequested() const override { return false; }
    void finish() override {}
};

}  // namespace cm
