#pragma once
// codemaker-cli: a table of subcommands, each a function of its arguments and the context.

#include <QStringList>
#include <QTextStream>

namespace cm {

class SettingsStore;

struct CliContext {
    QTextStream& out;
    QTextStream& err;
    QString runFolder;  // the folder that holds the program file
    SettingsStore& settings;
};

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadInput = 2;

struct CliCommand {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments, CliContext& context);
};

// Runs the subcommand named by the first argument (the program name is not among them).
int runCli(const QStringList& arguments, CliContext& context);

}  // namespace cm
