#pragma once

#include <QString>

namespace cm {

// Gives the file the hidden attribute where the file system has one (Windows). Elsewhere a file
// is hidden only by a leading dot in its name, which would change the name, so nothing is done.
bool hideFile(const QString& path);

}  // namespace cm
