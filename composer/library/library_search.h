#pragma once
// The searches of the library form: a field search lists the records whose field equals a value,
// through the temporary search table.

#include <QStringList>
#include <optional>
#include <vector>

#include "composer/library/data_folder.h"

namespace cm {

class RecordDatabase;

struct FieldSearch {
    QString field;  // a field name of the product table
    QString value;
    // Upper-cases a to z on both sides before comparing; double-byte characters stay whole.
    bool ignoreLatinCase = false;
};

// Copies the records of "data" whose whole field equals the value into the search table, reads
// them back as list rows and removes the search table with its memo file. nullopt, silently, when
// the copy or its opening failed; an empty list when nothing matched. "data" is current again
// afterwards.
std::optional<std::vector<QStringList>> searchField(RecordDatabase& db, const DataFolder& folder,
                                                    const QString& productPassword,
                                                    const FieldSearch& search);

}  // namespace cm
