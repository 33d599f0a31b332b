#pragma once
// Bringing the data folder back from a backup archive, safely: the archive is checked and
// extracted into a staging folder beside the data folder, and only when every entry came out
// whole and the product table in it opens are the files moved into the data folder, each by one
// rename, the product table last. A damaged or foreign archive changes nothing; a restore that
// is killed leaves the old product table or the restored one, each whole. Files of the data
// folder that the archive does not hold stay.

#include <QString>
#include <functional>

#include "composer/library/data_folder.h"

namespace cm {

// An entry name that stays inside the folder it is extracted to: relative, no ".." part, no
// drive. Both "/" and "\" count as separators.
bool isSafeEntryName(const QString& name);

struct RestoreResult {
    enum class Outcome {
        Restored,
        Refused,  // the archive is damaged, unsafe or holds no product table that opens
        Failed,   // the archive was good, but the data folder could not take it
    };
    Outcome outcome = Outcome::Failed;
    QString error;  // why, when not restored
};

// Steps done of the total: one per entry extracted and one per file moved into place.
using RestoreProgress = std::function<void(int done, int total)>;

RestoreResult restoreDataFolder(const QString& archivePath, const DataFolder& folder,
                                const QString& productPassword, const RestoreProgress& progress);

}  // namespace cm
