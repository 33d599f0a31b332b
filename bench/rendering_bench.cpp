// Drawing speed of the symbol preview and its picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "composer/cli/symbol_composer.h"
#include "composer/rendering/symbol_preview.h"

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

// The picture alone, without redrawing the visible preview.
void pictureOnly(benchmark::State& state) {
    PreviewCanvas canvas(440, 374, 96, static_cast<double>(state.range(0)));
    SymbolLayout layout;
    const SymbolStyle style = ean13();
    for (auto _ : state) {
        drawSymbolPicture(style, canvas, layout);
        benchmark::DoNotOptimize(layout.picture.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pictureOnly)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cm
