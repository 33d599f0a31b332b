#pragma once
// Whole-table rewrites: a copy of chosen records and a sorted copy, each written as a new table
// file beside the target and moved into place only when complete.

#include <QString>
#include <vector>

#include "composer/platform/records/record_pages.h"
#include "composer/platform/records/record_sqlite.h"

namespace cm {

// The records numbered (1-based, in the order given) into a new table file at newPath.
bool copyRecords(const QString& newPath, const sql::Schema& schema, const RecordPages& records,
                 const std::vector<int>& numbers, QString* error);

// Every record into a new table file, ordered by the field at fieldPosition: text in GBK byte
// order, equal keys in storage order.
bool sortRecords(const QString& newPath, const sql::Schema& schema, const RecordPages& records,
                 int fieldPosition, bool ascending, QString* error);

}  // namespace cm
