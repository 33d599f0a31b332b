#pragma once
// What an installation brings into the data folder: the empty product table with its password,
// the code index and the picture folder. The build and the tests lay out a data folder with this;
// the composer itself never creates the product table.

#include "composer/library/data_folder.h"

namespace cm {

// Creates whatever of the layout is missing and leaves every existing file alone.
bool provisionDataFolder(const DataFolder& folder, const QString& productPassword, QString* error);

}  // namespace cm
