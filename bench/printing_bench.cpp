// Label sheets: a full A4 preview page of the smallest labels (with and without the quick
// preview), and a 100-page job written to PDF through the printer walk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "composer/platform/drawing/image_surface.h"
#include "composer/printing/label_drawing.h"
#include "composer/printing/page_printing.h"
#include "composer/rendering/framed_symbol.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

// UPC-E at 0.80: the smallest label the composer makes.
PrintJob smallestLabelJob() {
    // Draws the style on a scratch board to fill layout; snapshotPrintJob then builds the job from
    // layout and style.
    SymbolStyle style;
    style.kind = BarcodeKind::UpcE;
    style.digits = QStringLiteral("123456");
    // The check digit is computed from the same six digits, so the style is complete.
    style.checkDigit = QString::number(checkDigit(BarcodeKind::UpcE, "123456"));
    style.magnificationIndex = 0;
    ImageSurface board(900, 600, 96);
    board.clear();
    SymbolLayout layout;
    drawFramedSymbol(board, style, layout);
    PrintJob job;
    snapshotPrintJob(job, layout, style);
    return job;
}

// Capacity is computed twice: first with one label to learn the slots per sheet, then with that
// figure times pages. At 60 slots, for example, 100 pages gives 6,000 labels.
SheetLayout a4Layout(const PrintJob& job, int pages) {
    SheetLayout layout;
    layout.labelWidthMm = job.labelWidthMm;
    layout.labelHeightMm = job.labelHeightMm;
    layout.labelCount = 1;
    computeCapacity(layout);
    layout.labelCount = layout.slotsPerSheet() * pages;
    computeCapacity(layout);
    return layout;
}

void previewA4Page(benchmark::State& state) {
    const PrintJob job = smallestLabelJob();
    const SheetLayout layout = a4Layout(job, 1);
    ImageSurface page(1, 1, 96);
    ImageSurface label(1, 1, 96);
    // Sizes the page to 21000 by 29700 units, converted into pixels at the surface's 96 dpi.
    page.resize(page.unitsToPixels(21000, LengthAxis::Horizontal),
                page.unitsToPixels(29700, LengthAxis::Vertical));
    // range(0) turns the quick preview on or off, giving the two registered variants.
    LabelPreviewSurfaces canvas{page, label, state.range(0) != 0};
    for (auto _ : state) {
        // Cleared each iteration, so every page is drawn from blank.
        page.clear();
        // placeSlots hands each slot to the lambda, which draws the job's label at the slot's
        // position with its ordinal.
        placeSlots(layout, 1, 1, [&](const SlotPlacement& slot) {
            drawLabel(canvas, job, slot.ordinal, slot.x, slot.y, {true, false, false});
        });
        // Reading the image bits keeps the drawing from being optimised away.
        benchmark::DoNotOptimize(page.image().constBits());
    }
    state.counters["labels"] = layout.slotsPerSheet();
}
BENCHMARK(previewA4Page)->Arg(0)->Arg(1)->ArgName("quick")->Unit(benchmark::kMillisecond);

void hundredPagesToPdf(benchmark::State& state) {
    const PrintJob job = smallestLabelJob();
    SheetLayout layout = a4Layout(job, 100);
    QTemporaryDir dir;
    SilentPrintProgress progress;
    PrintRequest request;
    request.decorations.cropLines = true;
    request.pixelUnits = 26;
    for (auto _ : state) {
        // A new PDF target is made each iteration at the same path.
        const auto target = pdfFileTarget(dir.filePath(QStringLiteral("sheets.pdf")));
        const PrintOutcome outcome = printPages(target.get(), job, layout, request, progress);
        // a4Layout sized the job to 100 full sheets, so any other page count means the walk
        // stopped early.
        if (outcome.pagesPrinted != 100) {
            state.SkipWithError("the job did not print 100 pages");
        }
    }
    state.counters["labels"] = layout.labelCount;
}
BENCHMARK(hundredPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace cm
