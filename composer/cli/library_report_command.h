#pragma once
// codemaker-cli library [--data DIR] report -o FILE.pdf [options]: the library list printed as a
// report, through the same builder and grid as the report window.

#include "composer/cli/cli_command.h"

namespace cm {

class DataFolder;

int runLibraryReport(const DataFolder& folder, const QStringList& arguments, CliContext& context);

}  // namespace cm
