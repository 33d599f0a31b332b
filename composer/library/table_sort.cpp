/*
 * Sorts the product table into a side file, swaps it in by rename, then reopens the table with its
 * code index current.
 */
#include "composer/library/table_sort.h"

#include <QFile>

#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/files/atomic_file.h"

namespace cm {

bool sortProductTable(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings,
                      const QString& fieldName, bool ascending) {
    // If the alias cannot be made current, no sort is tried.
    bool sorted =
        db.setCurrentTable(kProductAlias) && db.sortTable(folder.sortTable(), fieldName, ascending);
    // Closed whether or not the sort worked, before its files are replaced.
    db.closeTable(kProductAlias);
    // The sorted table is one file, written aside and whole: one rename puts it in place.
    sorted = sorted && replaceFileAtomically(folder.sortTable(), folder.productTable());
    // The memo is moved only when the sort wrote one.
    if (sorted && QFile::exists(folder.sortMemo())) {
        sorted = replaceFileAtomically(folder.sortMemo(), folder.productMemo());
    }
    // Leftover sort files are removed in every case.
    QFile::remove(folder.sortTable());
    QFile::remove(folder.sortMemo());
    // A table that cannot be reopened returns false even after a good sort.
    if (!openProductTable(db, folder, settings)) {
        return false;
    }
    db.updateIndexes();
    db.setCurrentIndex(kCodeIndexName);
    return sorted;
}

}  // namespace cm
