/*
 * Runs one tool to completion and returns its standard output only; standard error is never read.
 */
#include "tests/support/tool_output.h"

#include <QProcess>

namespace cm {

std::optional<QByteArray> toolOutput(const QString& program, const QStringList& arguments,
                                     int guardMs) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished returns false both for a program that never started and for one still
    // running when the guard ends.
    if (!process.waitForFinished(guardMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

}  // namespace cm
