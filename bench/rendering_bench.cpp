// Drawing speed of the symbol preview and its picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "composer/cli/symbol_composer.h"
#include "composer/rendering/symbol_preview.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

SymbolStyle ean13() {
    SymbolStyle style;
    style.digits = QStringLiteral("690123456789");
    style.checkDigit = QStringLiteral("2");
    return style;
}

// The main window's preview with its picture, as the command-line tool composes it.
void previewAndPicture(benchmark::State& state) {
    SymbolComposer composer(static_cast<double>(state.range(0)));
    const SymbolStyle style = ean13();
    for (auto _ : state) {
        benchmark::DoNotOptimize(composer.compose(style).picture.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(previewAndPicture)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

// The picture alone, without redrawing the visible preview, for a run of consecutive codes.
void pictureOnly(benchmark::State& state) {
    PreviewCanvas canvas(440, 374, 96, static_cast<double>(state.range(0)));
    SymbolLayout layout;
    SymbolStyle style = ean13();
    long long next = 690123400000;
    for (auto _ : state) {
        const std::string digits = std::to_string(next++);
        style.digits = QString::fromStdString(digits);
        style.checkDigit = QString::number(checkDigit(BarcodeKind::Ean13, digits));
        drawSymbolPicture(style, canvas, layout);
        benchmark::DoNotOptimize(layout.picture.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pictureOnly)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cm
