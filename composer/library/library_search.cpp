/*
 * Runs a field search by copying the matching product records into a temporary table, reading them
 * back as list rows, then deleting the temporary files and making the product table current again.
 */
#include "composer/library/library_search.h"

#include <QFile>

#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"

namespace cm {

namespace {

const QString kSearchAlias = QStringLiteral("temp");

}  // namespace

std::optional<std::vector<QStringList>> searchField(RecordDatabase& db, const DataFolder& folder,
                                                    const QString& productPassword,
                                                    const FieldSearch& search) {
    // With no product table open, this returns nullopt before anything is copied.
    if (!db.setCurrentTable(kProductAlias)) {
        return std::nullopt;
    }
    // The copy starts from the first record, so the whole table is tested.
    db.firstRecord();
    // The condition is data compared in the record layer, never query text.
    const RecordCondition condition{
        {FieldTest{search.field, FieldTest::Op::Equal, search.value, search.ignoreLatinCase}}};
    if (!db.copyRecords(folder.searchTable(), condition)) {
        return std::nullopt;
    }
    std::optional<std::vector<QStringList>> rows;
    // If the copied table will not open, rows stays nullopt, but the temporary files are still
    // removed below.
    if (db.openTable(folder.searchTable(), kSearchAlias, productPassword)) {
        rows.emplace();
        rows->reserve(size_t(db.recordCount()));
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            rows->push_back(recordRow(db));
        }
        db.closeTable(kSearchAlias);
    }
    QFile::remove(folder.searchMemo());
    QFile::remove(folder.searchTable());
    db.setCurrentTable(kProductAlias);
    return rows;
}

}  // namespace cm
