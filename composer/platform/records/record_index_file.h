#pragma once
// An index file names the field it indexes; the index is named after the file.

#include <QString>

namespace cm {

bool writeIndexFile(const QString& indexPath, const QString& fieldName);
// The indexed field's name, or empty for a missing or broken index file.
QString readIndexFile(const QString& indexPath);
QString indexNameOf(const QString& indexPath);

}  // namespace cm
