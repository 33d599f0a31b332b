// codemaker-cli: the composer's core for scripts, automation and benchmarks.
#include "composer/cli/cli_command.h"
#include "composer/platform/system/settings_store.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Symbols and sheets need fonts and painting, but never a window: without a display the
    // offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own notes (a missing runtime folder and the like) are not the one line a refusal
    // prints; errors still get through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    cm::QtSettingsStore settings;
    cm::CliContext context{out, err, QCoreApplication::applicationDirPath(), settings};
    const int code = cm::runCli(app.arguments().mid(1), context);
    out.flush();
    err.flush();
    return code;
}
