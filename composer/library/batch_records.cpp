/*
 * Checked rows of the batch list become product records. uncheckStoredCodes unchecks rows whose
 * code the table already holds. batchRowsToAdd then collects the checked rows that are left, and
 * addBatchRecords stores them in one transaction. Both scans stop at the first checked row whose
 * code equals the code of the row directly below.
 */
#include "composer/library/batch_records.h"

#include "composer/batch/code_list.h"
#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/text/date_text.h"

namespace cm {

namespace {

// Only the next row is compared: with rows 3 and 4 both "123" this is true at row 3. The last row
// never matches, and equal codes that are not neighbours do not count.
bool equalsRowBelow(const CodeList& list, int row) {
    return row + 1 < list.rowCount() && list.code(row) == list.code(row + 1);
}

}  // namespace

BatchScan uncheckStoredCodes(RecordDatabase& db, CodeList& list) {
    BatchScan scan;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (!list.isChecked(row)) {
            continue;
        }
        if (db.findByIndex(list.code(row))) {
            list.setChecked(row, false);
            ++scan.stored;
        }
        // The repeat check comes after the unchecking, so a stored row that repeats is still
        // counted and still ends the scan.
        if (equalsRowBelow(list, row)) {
            scan.repeatedCode = true;
            break;
        }
    }
    return scan;
}

ProductRecord batchRecord(const CodeList& list, int row, const QDate& date) {
    ProductRecord record;
    record.code = list.code(row);
    record.kind = list.kindName(row);
    record.stockDate = dateText(date);
    return record;
}

std::vector<int> batchRowsToAdd(const CodeList& list) {
    std::vector<int> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (!list.isChecked(row)) {
            continue;
        }
        rows.push_back(row);
        if (equalsRowBelow(list, row)) {
            break;
        }
    }
    return rows;
}

bool addBatchRecords(RecordDatabase& db, const CodeList& list, const std::vector<int>& rows,
                     const QDate& date,
                     const std::function<void(int count, const QStringList& row)>& added) {
    if (!db.beginTransaction()) {
        return false;
    }
    int count = 0;
    for (const int row : rows) {
        const ProductRecord record = batchRecord(list, row, date);
        // A failed add rolls back every record added so far, though `added` has already been
        // called for those rows.
        if (!db.addRecord(record.values())) {
            db.rollbackTransaction();
            return false;
        }
        added(++count, recordRow(record));
    }
    // A failed commit rolls everything back.
    return db.commitTransaction();
}

}  // namespace cm
