#pragma once
// How a subcommand gives up: one line for stderr and an exit code, never a half-written file.

#include <QString>
#include <functional>

#include "composer/cli/cli_command.h"

namespace cm {

struct CliFailure {
    QString message;
    int exitCode = kExitBadInput;
};

// Input the command cannot use: exit code 2.
[[noreturn]] void refuse(const QString& message);
// Input was fine but the work could not be done (a file not written, no printer): exit code 1.
[[noreturn]] void fail(const QString& message);

// Runs the body; a refusal or failure becomes "codemaker-cli NAME: message" on stderr.
int runGuarded(const QString& command, CliContext& context, const std::function<int()>& body);

}  // namespace cm
