#pragma once
// Sorting the library for good: the product table is rewritten in the order of one field.

#include <QString>

#include "composer/library/data_folder.h"

namespace cm {

class RecordDatabase;
class SettingsStore;

// Writes the sorted copy of "data" (texts in code-page byte order, equal keys in their old order)
// to the sort table, moves it over the product table by one rename and reopens the product
// table as "data" with its code index current. A copy that cannot be made leaves the table as it
// was; a sort cut short leaves either the old or the sorted table, whole. Returns whether the
// table was sorted; "data" is open again either way when it can be opened.
bool sortProductTable(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings,
                      const QString& fieldName, bool ascending);

}  // namespace cm
