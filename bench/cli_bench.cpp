// codemaker-cli's work without its process start: EAN-13 pictures drawn and encoded, the whole
// symbols command over a code list, and a sheet of 10,000 labels into a PDF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_list_file.h"
#include "composer/cli/cli_command.h"
#include "composer/cli/picture_file.h"
#include "composer/cli/symbol_composer.h"
#include "composer/platform/system/settings_store.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

const QString kStart = QStringLiteral("690123400000");

QStringList runOf(int count) {
    return generateRun(BarcodeKind::Ean13, kStart, count, RunMode::Ascending).codes;
}

// One picture per iteration: the preview drawing, the BMP or PNG encoding and the file.
void composeAndWrite(benchmark::State& state, PictureFormat format) {
    QTemporaryDir dir;
    SymbolComposer composer(static_cast<double>(state.range(0)));
    const QStringList codes = runOf(1000);
    SymbolStyle style;
    style.kind = BarcodeKind::Ean13;
    qsizetype next = 0;
    for (auto _ : state) {
        const QString& code = codes.at(next++ % codes.size());
        style.digits = code.chopped(1);
        style.checkDigit = code.right(1);
        composer.compose(style);
        writePicture(dir.filePath(code + "." + pictureExtension(format)), format, composer);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("pictures");
}

void bmpPictures(benchmark::State& state) { composeAndWrite(state, PictureFormat::Bmp); }
BENCHMARK(bmpPictures)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void pngPictures(benchmark::State& state) { composeAndWrite(state, PictureFormat::Png); }
BENCHMARK(pngPictures)->Arg(300)->Unit(benchmark::kMillisecond);

struct CommandRun {
    QTemporaryDir dir;
    QString out;
    QString err;
    QTextStream outStream{&out};
    QTextStream errStream{&err};
    QtSettingsStore settings{dir.filePath("codemaker.ini")};
    CliContext context{outStream, errStream, QStringLiteral(CODEMAKER_RUN_FOLDER), settings};

    explicit CommandRun(int codeCount) {
        writeCodeListFile(dir.filePath("codes.txt"), runOf(codeCount), Separator::Blank);
    }
    void run(benchmark::State& state, const QStringList& arguments) {
        if (runCli(arguments, context) != kExitOk) {
            errStream.flush();
            state.SkipWithError(err.toUtf8().constData());
        }
    }
};

// The symbols command over 1,000 codes at 300 dpi, list reading and checking included.
void symbolsCommand(benchmark::State& state) {
    CommandRun command(1000);
    for (auto _ : state) {
        command.run(state, {"symbols", "EAN-13", "--codes", command.dir.filePath("codes.txt"), "-o",
                            command.dir.filePath("out"), "--dpi", "300"});
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("pictures");
}
BENCHMARK(symbolsCommand)->Unit(benchmark::kMillisecond);

// 10,000 labels, one per code, onto A4 sheets in a PDF file.
void sheetCommand(benchmark::State& state) {
    CommandRun command(10000);
    for (auto _ : state) {
        command.run(state, {"sheet", "--codes", command.dir.filePath("codes.txt"), "-o",
                            command.dir.filePath("sheet.pdf"), "--crop-lines"});
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetLabel("labels");
}
BENCHMARK(sheetCommand)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace cm
