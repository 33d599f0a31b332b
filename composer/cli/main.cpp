// codemaker-cli: the composer's core for scripts, automation and benchmarks.
#include "composer/cli/cli_command.h"
#include "composer/platform/settings_store.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // No window system: the command runs where there is no display.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    cm::QtSettingsStore settings;
    cm::CliContext context{out, err, QCoreApplication::applicationDirPath(), settings};
    const int code = cm::runCli(app.arguments().mid(1), context);
    out.flush();
    err.flush();
    return code;
}
