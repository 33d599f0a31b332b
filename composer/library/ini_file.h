#pragma once
// Setting one key of an INI file while keeping the rest of the file as it is.

#include <QString>

namespace cm {

// Writes key=value into the section, adding the section or the key when missing. The file is
// read and written in the code page (GBK) and replaced whole.
bool setIniValue(const QString& path, const QString& section, const QString& key,
                 const QString& value);

}  // namespace cm
