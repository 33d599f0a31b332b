/*
 * refuse and fail throw a CliFailure with exit code 2 or 1; runGuarded catches it around a
 * subcommand body, prints its message on stderr and returns its code.
 */
#include "composer/cli/cli_failure.h"

namespace cm {

void refuse(const QString& message) { throw CliFailure{message, kExitBadInput}; }

void fail(const QString& message) { throw CliFailure{message, kExitFailed}; }

int runGuarded(const QString& command, CliContext& context, const std::function<int()>& body) {
    try {
        return body();
    } catch (const CliFailure& failure) {
        context.err << "codemaker-cli " << command << ": " << failure.message << "\n";
        return failure.exitCode;
    }
}

}  // namespace cm
