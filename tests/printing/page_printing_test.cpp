/*
 * Tests printPages by running it against a RecordingTarget and a FakeProgress and then reading
 * back what was drawn. Fixture pairs a job of one EAN-13 element with `count` codes and the
 * ten-slot sheet. Its print() turns on the border decoration, so every label ends with a Rectangle
 * call. sheets() cuts the recorded calls at the target's page ends and pairs each rectangle's
 * corner with the text written just before it. The cases cover start position, listed pages, stop
 * requests, paper orientation, jobs refused before they start, and a printer that cancels mid-job.
 */
#include "composer/printing/page_printing.h"

#include <gtest/gtest.h>

#include <vector>

#include "composer/platform/drawing/printer_surface.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/printing/recording_target.h"
#include "tests/printing/ten_slot_sheet.h"

namespace cm {
namespace {

// Counts begin and finish calls and event runs, and records every page number passed to showPage,
// so tests can check how the printing loop drives progress.
class FakeProgress final : public PrintProgress {
public:
    void begin() override { ++begun; }
    void showPage(int page, int) override {
        shown.push_back(page);
        // The stop flag latches: once set, it stays set until finish(). Pages are numbered from 1,
        // as the tests expect, so with stopAtPage left at 0 it never fires.
        stop = stop || page == stopAtPage;
    }
    void letEventsRun() override { ++eventRuns; }
    bool stopRequested() const override { return stop; }
    void finish() override {
        ++finished;
        // Clearing the flag here lets the test at 156 show that a stop request ends with the job.
        stop = false;
    }

    int stopAtPage = 0;
    bool stop = false;
    int begun = 0;
    int finished = 0;
    int eventRuns = 0;
    std::vector<int> shown;
};

// Zero-pads the ordinal to 13 digits, for example codeOf(7) gives "0000000000007", so label n can
// be recognised by its code.
QString codeOf(int ordinal) { return QStringLiteral("%1").arg(ordinal, 13, 10, QLatin1Char('0')); }

// 20 x 50 mm labels, 5 x 2 on a 100 x 100 mm sheet; one code per label.
struct Fixture {
    // The job's label size matches the ten-slot layout. The codes list holds
    // codeOf(1)..codeOf(count) in order, and the tests expect label n to carry codeOf(n).
    Fixture(int count, int start) : layout(tenSlotLayout(count, start)) {
        job.labelWidthMm = 20;
        job.labelHeightMm = 50;
        LabelElement symbol;
        symbol.codeKind = BarcodeKind::Ean13;
        symbol.magnificationIndex = 1;
        symbol.code = codeOf(1);
        symbol.first = {0, 0};
        symbol.second = {2000, 2000};
        job.elements.push_back(symbol);
        for (int i = 1; i <= count; ++i) {
            job.codes << codeOf(i);
        }
    }

    // An empty page list with onlyListed false prints every sheet, as the "All" case shows. The
    // border must stay on, because sheets() uses each outline to close a label.
    PrintOutcome print(const QStringList& pages = {}, bool onlyListed = false) {
        PrintRequest request;
        request.pageList = pages;
        request.onlyListed = onlyListed;
        request.decorations.border = true;
        request.pixelUnits = 26;
        return printPages(&printer, job, layout, request, progress);
    }

    // Per printed sheet: the label corners (from the border outlines) and the codes written.
    struct Sheet {
        std::vector<std::pair<int, int>> corners;
        QStringList codes;
    };
    // pageEnds holds the call count at each newPage, so a call at index i belongs to the first
    // sheet whose end is above i. For example, with ends {30}, calls 0..29 go to sheet 0 and 30
    // onward to sheet 1. The while loop also steps over sheets with no calls. Text pieces
    // accumulate until the next rectangle, which assumes each label's digits are written before
    // its border.
    std::vector<Sheet> sheets() const {
        std::vector<Sheet> out(printer.sheets());
        std::size_t sheet = 0;
        QString digits;
        const auto& calls = printer.page.calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            while (sheet < printer.pageEnds.size() && int(i) >= printer.pageEnds[sheet]) {
                ++sheet;
            }
            if (calls[i].op == SurfaceOp::WriteText) {
                digits += calls[i].text;
            } else if (calls[i].op == SurfaceOp::Rectangle) {
                out[sheet].corners.emplace_back(calls[i].args[0], calls[i].args[1]);
                out[sheet].codes << digits;
                digits.clear();
            }
        }
        return out;
    }

    PrintJob job;
    SheetLayout layout;
    RecordingTarget printer;
    FakeProgress progress;
};

// With 20 x 50 mm labels at 100 units per mm, start position 4 is slot index 3. That gives x = 3 *
// 2000 = 6000, then 8000, and slot 5 wraps to row 1 at y = 5000.
TEST(PrintPages, ThreeCodesFromStartFourFillSlotsFourToSix) {
    Fixture f(3, 4);
    const PrintOutcome outcome = f.print();
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.pagesPrinted, 1);
    const auto sheets = f.sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].corners,
              (std::vector<std::pair<int, int>>{{6000, 0}, {8000, 0}, {0, 5000}}));
    EXPECT_EQ(sheets[0].codes, (QStringList{codeOf(1), codeOf(2), codeOf(3)}));
    EXPECT_TRUE(f.printer.ended);
    // A single sheet must leave newPage uncalled, so pageEnds stays empty.
    EXPECT_TRUE(f.printer.pageEnds.empty()) << "no empty sheet after the last";
    EXPECT_EQ(f.progress.begun, 1);
    EXPECT_EQ(f.progress.finished, 1);
}

struct ListedCase {
    const char* name;
    int count;
    QStringList pages;
    bool onlyListed;
    std::vector<int> shownPages;
    // On the ten-slot sheet, sheet k begins with ordinal 10 * (k - 1) + 1, for example 11 for
    // sheet 2 and 21 for sheet 3.
    int firstOrdinalOfFirstSheet;
};

class PrintListed : public ::testing::TestWithParam<ListedCase> {};

TEST_P(PrintListed, PrintsTheListedSheetsWithTheirOwnCodes) {
    const ListedCase c = GetParam();
    Fixture f(c.count, 1);
    const PrintOutcome outcome = f.print(c.pages, c.onlyListed);
    EXPECT_EQ(f.progress.shown, c.shownPages);
    EXPECT_EQ(outcome.pagesPrinted, int(c.shownPages.size()));
    const auto sheets = f.sheets();
    ASSERT_EQ(sheets.size(), c.shownPages.size());
    EXPECT_EQ(sheets[0].codes.front(), codeOf(c.firstOrdinalOfFirstSheet));
    // A listed sheet starts its own labels at slot 0, even when earlier sheets are not printed.
    EXPECT_EQ(sheets[0].corners.front(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(f.printer.ended);
    EXPECT_EQ(f.progress.finished, 1);
    EXPECT_GE(f.progress.eventRuns, int(c.shownPages.size())) << "events run every page";
}

// 25 codes at ten per sheet give 3 sheets holding 10, 10 and 5 labels.
INSTANTIATE_TEST_SUITE_P(Pages, PrintListed,
                         ::testing::Values(ListedCase{"All", 25, {}, false, {1, 2, 3}, 1},
                                           ListedCase{
                                               "CurrentPageTwoOfThree", 25, {"2"}, true, {2}, 11},
                                           ListedCase{"CurrentPageLast", 25, {"3"}, true, {3}, 21},
                                           ListedCase{"CurrentPageFirst", 25, {"1"}, true, {1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 50 codes fill 5 sheets. The stop request is raised while page 2 is shown, yet page 2 is still
// drawn to its last code (20) before the job ends.
TEST(PrintPages, StopDuringPageTwoOfFivePrintsTwoPages) {
    Fixture f(50, 1);
    f.progress.stopAtPage = 2;
    const PrintOutcome outcome = f.print();
    EXPECT_EQ(outcome.pagesPrinted, 2);
    EXPECT_EQ(f.progress.shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.sheets().size(), 2u);
    EXPECT_EQ(f.sheets()[1].codes.back(), codeOf(20));
    EXPECT_TRUE(f.printer.ended);
    EXPECT_FALSE(f.progress.stopRequested()) << "the request does not outlive the job";
}

// Paper width and height reach the printer unchanged in both orientations; only the orientation
// flag differs.
TEST(PrintPages, PaperGoesAsEnteredWithTheOrientation) {
    for (bool landscape : {false, true}) {
        Fixture f(1, 1);
        f.layout.paperWidthTenths = 2100;
        f.layout.paperHeightTenths = 2970;
        f.layout.landscape = landscape;
        ASSERT_TRUE(f.print().started);
        EXPECT_EQ(f.printer.paperWidth, 2100);
        EXPECT_EQ(f.printer.paperHeight, 2970);
        EXPECT_EQ(f.printer.orientation,
                  landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    }
}

// Each case must fail before startPrint takes effect. The cases are no codes, a label 120 mm wide
// on 100 mm paper (set on the layout only), a printer that refuses to start, and a null printer. A
// default PrintRequest is used here instead of f.print().
TEST(PrintPages, NothingHappensWithoutPagesOrPrinter) {
    const struct {
        const char* name;
        int count;
        float labelWidth;
        bool refuse;
        bool noPrinter;
    } cases[] = {{"CountZero", 0, 20, false, false},
                 {"LabelTooLarge", 3, 120, false, false},
                 {"PrinterRefuses", 3, 20, true, false},
                 {"NoPrinter", 3, 20, false, true}};
    for (const auto& c : cases) {
        Fixture f(c.count, 1);
        f.layout.labelWidthMm = c.labelWidth;
        f.printer.refuseStart = c.refuse;
        PrintRequest request;
        const PrintOutcome outcome =
            printPages(c.noPrinter ? nullptr : &f.printer, f.job, f.layout, request, f.progress);
        EXPECT_FALSE(outcome.started) << c.name;
        EXPECT_EQ(outcome.pagesPrinted, 0) << c.name;
        EXPECT_TRUE(f.printer.page.calls().empty()) << c.name;
        EXPECT_EQ(f.progress.begun, 0) << c.name;
    }
}

TEST(PrintPages, ListedPagesBeyondTheSheetsStartNoJob) {
    // The page shown before a setting cut the page count, or a text that names no page.
    for (const QStringList& pages : {QStringList{"4"}, QStringList{"0"}, QStringList{"02"}}) {
        Fixture f(25, 1);
        const PrintOutcome outcome = f.print(pages, true);
        EXPECT_FALSE(outcome.started) << pages.join(',').toStdString();
        // started only changes inside startPrint, so 0 shows it was never called.
        EXPECT_EQ(f.printer.started, 0) << pages.join(',').toStdString();
        EXPECT_EQ(f.progress.begun, 0) << pages.join(',').toStdString();
    }
}

// jobCancelled turns true once 40 drawing calls are recorded, which falls during page 1. The
// expected outcome: the job is cancelled, nothing counts as printed, endPrint is never reached,
// and progress still finishes exactly once.
TEST(PrintPages, PrinterCancellingTheJobStopsAtOnce) {
    Fixture f(25, 1);
    f.printer.cancelAfterCalls = 40;
    const PrintOutcome outcome = f.print();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.pagesPrinted, 0);
    EXPECT_TRUE(f.printer.cancelled);
    EXPECT_FALSE(f.printer.ended);
    EXPECT_EQ(f.progress.finished, 1);
    EXPECT_EQ(f.progress.shown, (std::vector<int>{1}));
}

}  // namespace
}  // namespace cm
