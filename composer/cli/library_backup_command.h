#pragma once
// codemaker-cli library backup DIR | restore FILE.Ebak: the library window's backup and restore
// for a scheduler.

#include <QStringList>

#include "composer/cli/cli_command.h"
#include "composer/library/data_folder.h"

namespace cm {

int backupLibrary(const DataFolder& folder, const QStringList& arguments, CliContext& context);
int restoreLibrary(const DataFolder& folder, const QStringList& arguments, CliContext& context);

}  // namespace cm
