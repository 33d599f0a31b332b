// One main for every benchmark program: an offscreen QApplication with the program's fonts.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "composer/cli/symbol_composer.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    cm::prepareFonts(QStringLiteral(CODEMAKER_RUN_FOLDER));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
