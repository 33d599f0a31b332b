#pragma once
// codemaker-cli library [--data DIR] count | export FILE.csv | import FILE.csv | init | backup DIR |
// restore FILE.Ebak

#include "composer/cli/cli_command.h"

namespace cm {

int runLibraryCommand(const QStringList& arguments, CliContext& context);

}  // namespace cm
