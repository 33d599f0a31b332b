/*
 * Lays out a data folder step by step: the folders, then the code index file, then the product
 * table, each made only when missing. The table is built and locked with the given password under
 * a temporary name and renamed into place, so an interrupted run leaves no half-made product
 * table.
 */
#include "composer/library/provisioning.h"

#include <QDir>
#include <QFileInfo>

#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"

namespace cm {

namespace {

// The error pointer may be null; the caller then only gets false.
bool refuse(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

}  // namespace

bool provisionDataFolder(const DataFolder& folder, const QString& productPassword, QString* error) {
    for (const QString& path : {folder.path(), folder.indexFolder(), folder.pictures()}) {
        if (!QDir().mkpath(path)) {
            return refuse(error, QStringLiteral("cannot create the folder ") + path);
        }
    }
    if (!QFileInfo::exists(folder.codeIndex()) &&
        !RecordDatabase::createIndexFile(folder.codeIndex(), kCodeIndexName)) {
        return refuse(error, QStringLiteral("cannot write ") + folder.codeIndex());
    }
    // An existing table ends the work, whatever password it was made with.
    if (QFileInfo::exists(folder.productTable())) {
        return true;
    }
    // The table is made and given its password under a temporary name, so the product table
    // appears only complete.
    const QString aside = folder.productTable() + QStringLiteral(".new");
    RecordDatabase db;
    const QString alias = QStringLiteral("provision");
    const bool made = db.createTable(aside, productFields()) && db.openTable(aside, alias) &&
                      db.setTablePassword(productPassword);
    // Closed before the rename so the file is not held open while it is moved or removed.
    db.closeAllTables();
    if (!made || !QFile::rename(aside, folder.productTable())) {
        QFile::remove(aside);
        return refuse(error, QStringLiteral("cannot create ") + folder.productTable() + ": " +
                                 db.lastError());
    }
    return true;
}

}  // namespace cm
