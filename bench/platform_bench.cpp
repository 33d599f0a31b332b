// The platform's hot paths: bars filled on a print-resolution surface, the BMP picture, text
// helpers over long lists, and the event pump inside a 100,000-record loop.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/palette_picture.h"
#include "composer/platform/drawing/surface.h"
#include "composer/platform/text/gbk_text.h"
#include "composer/platform/text/text_numbers.h"
#include "composer/platform/ui/event_pump.h"

namespace {

// One EAN-13 symbol's worth of modules at 0.33 mm, filled the way the surface fills them.
template <typename Fill>
void fillEan13Modules(benchmark::State& state, Fill fill) {
    for (auto _ : state) {
        for (int module = 0; module < 95; ++module) {
            fill(330 + module * 33, 300, 363 + module * 33, 2585);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 95);
}

// As rectangles on a surface of 32-bit pixels.
void fillModules(benchmark::State& state) {
    cm::ImageSurface surface(1000, 700, static_cast<double>(state.range(0)));
    surface.attributes().fillColour = cm::kBlack;
    fillEan13Modules(state, [&](int l, int t, int r, int b) { surface.fillRect(l, t, r, b); });
}
BENCHMARK(fillModules)->Arg(96)->Arg(600)->Unit(benchmark::kMicrosecond);

// As bars on a picture, which keeps one ink on white as bits.
void fillModulesAsBits(benchmark::State& state) {
    cm::ImageSurface surface(1, 1, static_cast<double>(state.range(0)));
    surface.setTextAntialiasing(false);
    surface.setWindow(QSize(1000, 700), QRect(0, 0, 1000, 700));
    surface.attributes().fillColour = cm::kBlack;
    fillEan13Modules(state, [&](int l, int t, int r, int b) { surface.fillBar(l, t, r, b); });
}
BENCHMARK(fillModulesAsBits)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void writeDigits(benchmark::State& state) {
    cm::ImageSurface surface(1000, 700, 600);
    surface.attributes().font.sizePt = 12;
    for (auto _ : state) {
        surface.writeText(300, 2600, QStringLiteral("6901234567892"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(writeDigits)->Unit(benchmark::kMicrosecond);

void takePicture(benchmark::State& state) {
    const cm::ImageSurface surface(1000, 700, 600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surface.takePicture());
    }
}
BENCHMARK(takePicture)->Unit(benchmark::kMicrosecond);

// A pass of the library loop that does nothing but let events run.
void eventPumpLoop(benchmark::State& state) {
    cm::EventPump pump;
    for (auto _ : state) {
        for (int record = 0; record < 100000; ++record) {
            pump.letEventsRun();
        }
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(eventPumpLoop)->Unit(benchmark::kMillisecond);

void gbkLengthOfRows(benchmark::State& state) {
    const QString row = QStringLiteral("6901234567892 商品名称 产地 一级 12.50 元");
    for (auto _ : state) {
        benchmark::DoNotOptimize(cm::gbkLength(row));
    }
}
BENCHMARK(gbkLengthOfRows);

void numberFromText(benchmark::State& state) {
    const QString text = QStringLiteral("１２３４．５６元");
    for (auto _ : state) {
        benchmark::DoNotOptimize(cm::numberFromText(text));
    }
}
BENCHMARK(numberFromText);

void realToText(benchmark::State& state) {
    double value = 22.85;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cm::realToText(value));
        value += 0.01;
    }
}
BENCHMARK(realToText);

}  // namespace
// Packing a picture of bars (ink on white) into one bit a pixel, at 300 dpi: a symbol's width
// and a narrow strip, to tell the cost per pixel from the cost of memory.
void packSymbolPicture(benchmark::State& state) {
    cm::ImageSurface surface(static_cast<int>(state.range(0)), 344, 300);
    surface.attributes().fillColour = cm::kBlack;
    for (int module = 0; module < 95; module += 2) {
        surface.fillRect(330 + module * 33, 300, 363 + module * 33, 2585);
    }
    const QImage image = surface.image();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cm::smallestPalette(image));
    }
}
BENCHMARK(packSymbolPicture)->Arg(472)->Arg(64)->Unit(benchmark::kMicrosecond);
