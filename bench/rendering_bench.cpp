// Drawing speed of the symbol preview and its picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "composer/rendering/symbol_preview.h"

namespace cm {
namespace {

// Answers nothing: a successful draw never asks.
class SilentDialogs final : public Dialogs {
public:
    MessageAnswer message(QWidget*, const QString&, MessageIcon, const QString&,
                          MessageButtons) override {
        return MessageAnswer::Ok;
    }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&,
                                 bool) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<Rgb> chooseColour(QWidget*, Rgb) override { return std::nullopt; }
};

SymbolStyle ean13() {
    SymbolStyle style;
    style.digits = QStringLiteral("690123456789");
    style.checkDigit = QStringLiteral("2");
    return style;
}

// The main window's preview (440 x 374 pixels at 96 dpi) with its picture at the print resolution.
void previewAndPicture(benchmark::State& state) {
    PreviewCanvas canvas(440, 374, 96, static_cast<double>(state.range(0)));
    SymbolLayout layout;
    SilentDialogs dialogs;
    const SymbolStyle style = ean13();
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawSymbolPreview(style, canvas, layout, dialogs, nullptr));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(previewAndPicture)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

// A picture alone, as a command-line run makes them: no visible preview, a board of the preview's
// area.
void pictureOnly(benchmark::State& state) {
    const double dpi = static_cast<double>(state.range(0));
    ImageSurface board(static_cast<int>(440 * dpi / 96), static_cast<int>(374 * dpi / 96), dpi);
    ImageSurface picture(1, 1, dpi);
    SymbolLayout layout;
    const SymbolStyle style = ean13();
    for (auto _ : state) {
        drawSymbolPicture(style, board, picture, layout);
        benchmark::DoNotOptimize(layout.picture.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pictureOnly)->Arg(600)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cm

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
