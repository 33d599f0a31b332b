#pragma once
// Names from a package become paths only through here: "\" and "/" separate folders, and a name
// that is absolute, names a drive, or climbs out of its folder through ".." is refused.

#include <QString>
#include <optional>

namespace inst {

// The name as "/"-separated parts relative to its base folder, "." and ".." resolved; nullopt
// for an empty, absolute or escaping name.
std::optional<QString> relativeEntryPath(const QString& name);

// A product name is used as one file name (shortcuts, menu entries): no separators, no drive,
// not "." or "..".
bool isSafeProductName(const QString& name);

// The last "\" or "/" separated part of a name, and what comes before it.
QString lastNamePart(const QString& name);
QString folderNamePart(const QString& name);

}  // namespace inst
