#pragma once
// Moving a finished file over another in one step, so a crash leaves either the old file or the
// new.

#include <QString>

namespace cm {

// Renames from over to, replacing an existing file at to. False (and nothing changed) on failure.
bool replaceFileAtomically(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace cm
