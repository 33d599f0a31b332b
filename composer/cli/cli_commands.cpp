/*
 * Dispatches codemaker-cli by matching the first argument against a fixed table of subcommands and
 * handing the remaining arguments to the matching function. --help or -h as the first argument
 * prints the table as a usage text. No command, or an unknown name, writes a line on stderr and
 * returns exit code 2.
 */
#include "composer/cli/cli_command.h"

#include "composer/cli/composer_commands.h"
#include "composer/cli/library_command.h"

#include <array>

namespace cm {

namespace {

// A new subcommand joins here.
constexpr std::array kCommands = {
    CliCommand{"check-digit", "print the check digit of typed digits", runCheckDigitCommand},
    CliCommand{"modules", "print the module string of a complete code", runModulesCommand},
    CliCommand{"symbol", "write one symbol picture (BMP, PNG or PDF)", runSymbolCommand},
    CliCommand{"symbols", "write one symbol picture per code of a code list", runSymbolsCommand},
    CliCommand{"batch", "compose a run of codes as a code list file", runBatchCommand},
    CliCommand{"sheet", "lay labels out on sheets: PDF file or printer", runSheetCommand},
    CliCommand{"library", "count, export, import or lay out the product table",
               runLibraryCommand},
};

void printUsage(QTextStream& stream) {
    stream << "usage: codemaker-cli COMMAND [ARGS]\n"
              "       codemaker-cli COMMAND --help\n\ncommands:\n";
    for (const CliCommand& command : kCommands) {
        // Names are padded to 13 characters so the summaries line up; a name of 13 or more
        // characters gets no padding and runs into its summary.
        stream << "  " << QString::fromUtf8(command.name).leftJustified(13) << command.summary
               << "\n";
    }
}

}  // namespace

int runCli(const QStringList& arguments, CliContext& context) {
    if (arguments.isEmpty()) {
        context.err << "codemaker-cli: no command given; try --help\n";
        return kExitBadInput;
    }
    // Only the first argument is checked for help, so "codemaker-cli batch --help" reaches the
    // batch command's own help instead.
    const QString& name = arguments.front();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printUsage(context.out);
        return kExitOk;
    }
    for (const CliCommand& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            // The command name is dropped; each subcommand sees only its own arguments.
            return command.run(arguments.mid(1), context);
        }
    }
    context.err << "codemaker-cli: unknown command " << name << "; try --help\n";
    return kExitBadInput;
}

}  // namespace cm
