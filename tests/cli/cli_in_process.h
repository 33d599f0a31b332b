#pragma once
// Runs a codemaker-cli subcommand inside the test process, with its output caught.

#include <QTextStream>

#include "composer/cli/cli_command.h"

namespace cm {

struct CliResult {
    int code;
    QString out;
    QString err;
};

inline CliResult runCliInProcess(const QStringList& arguments, const QString& runFolder,
                                 SettingsStore& settings) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliContext context{outStream, errStream, runFolder, settings};
    const int code = runCli(arguments, context);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

}  // namespace cm
