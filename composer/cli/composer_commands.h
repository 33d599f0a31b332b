#pragma once
// The composer's own subcommands of codemaker-cli: symbology, pictures, runs and sheets.

#include "composer/cli/cli_command.h"

namespace cm {

// check-digit KIND DIGITS
int runCheckDigitCommand(const QStringList& arguments, CliContext& context);
// modules KIND CODE
int runModulesCommand(const QStringList& arguments, CliContext& context);
// symbol KIND DIGITS -o FILE [symbol options]
int runSymbolCommand(const QStringList& arguments, CliContext& context);
// symbols KIND --codes FILE -o DIR [symbol options]
int runSymbolsCommand(const QStringList& arguments, CliContext& context);
// batch KIND START --count N [--mode up|down|copy] [--shuffle] [--separator ...] [-o FILE]
int runBatchCommand(const QStringList& arguments, CliContext& context);
// sheet (--code CODE | --codes FILE) (-o FILE.pdf | --print) [symbol and sheet options]
int runSheetCommand(const QStringList& arguments, CliContext& context);

}  // namespace cm
