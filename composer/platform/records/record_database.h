#pragma once
// The record database of the library: tables of named, typed fields, opened under an alias, one of
// them current with a current record. Records are numbered from 1 in storage order; a record marked
// deleted keeps its number until the table is purged.
//
// Files: the table ("x.edb") is one SQLite file holding the field list, the records and a salted
// hash of the table password; memo texts live in it too, so no separate memo file is written. An
// index file (".enx") names the field it indexes; the index itself lives in the table file and
// SQLite keeps it current with every write.
//
// The password gates opening through this class. It does not encrypt the file.
//
// Another program may write the same table (the command-line import): firstRecord, the finds,
// copy and sort first take in what it committed.

#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>

#include "composer/platform/records/record_fields.h"

namespace cm {

class RecordTable;

class RecordDatabase {
public:
    RecordDatabase();
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    // False for a missing or damaged table, a wrong password or an index file that does not fit.
    // Opening an alias that is in use closes the table it named first. On success the table is
    // current, on its first record, with no current index.
    bool openTable(const QString& path, const QString& alias, const QString& password = {},
                   const QStringList& indexPaths = {});
    void closeTable(const QString& alias = {});  // empty: the current table
    void closeAllTables();
    bool isOpen(const QString& alias) const;
    bool setCurrentTable(const QString& alias);
    bool setCurrentIndex(const QString& indexName);
    QString currentTable() const;
    QString currentIndex() const;

    int recordCount() const;
    int fieldCount() const;
    QString fieldName(int position) const;
    FieldSpec field(int position) const;
    int fieldPosition(const QString& name) const;  // 0 when there is none

    // The current record number runs from 0 (before the first) to recordCount() + 1 (past the
    // last); the moves return whether they landed on a record.
    bool firstRecord();
    bool lastRecord();
    bool skipRecord(int count = 1);
    bool goToRecord(int number);
    int recordNumber() const;
    bool atEnd() const;

    // Empty when there is no current record or no such field.
    QString readField(int position) const;
    QString readField(const QString& name) const;
    QStringList readRecord() const;
    bool isDeleted() const;

    // Values by position from 1; a flag takes a bool or the text "true" / "false". addRecord
    // leaves later fields empty (false); modifyRecord keeps fields whose value is an invalid
    // QVariant or beyond the list. Each write is one transaction.
    bool addRecord(const QVariantList& values);
    bool modifyRecord(const QVariantList& values);
    bool deleteRecord();
    bool purgeDeleted();
    bool clearTable();

    // Several writes as one transaction: nothing of them stays unless committed.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    // On the first record whose indexed field equals the key byte for byte; past the last when
    // none does. Needs a current index.
    bool findByIndex(const QString& key);
    // Scans from the current record on; past the last when no record meets the condition.
    bool findRecord(const RecordCondition& condition);
    // Records from the current one on that meet the condition, into a new table with the same
    // fields and password. The new file is written aside and moved into place whole.
    bool copyRecords(const QString& newPath, const RecordCondition& condition);
    // All records ordered by the field's text in code-page byte order, equal keys in storage
    // order, into a new table with the same fields and password, written aside and moved into
    // place whole.
    bool sortTable(const QString& newPath, const QString& fieldName, bool ascending);

    // An empty table without password, replacing a file of that name that no alias holds.
    bool createTable(const QString& path, const QList<FieldSpec>& fields);
    // Needed from the next opening on; an empty text removes the password.
    bool setTablePassword(const QString& password);
    bool updateIndexes();
    bool flushTable();

    // Writes an index file naming the field it indexes.
    static bool createIndexFile(const QString& indexPath, const QString& fieldName);

    // Why the last operation failed, for diagnostics.
    QString lastError() const;

private:
    RecordTable* current() const;
    bool fail(const QString& why);
    bool holdsPath(const QString& path) const;

    std::map<QString, std::unique_ptr<RecordTable>> tables_;
    QString current_;
    QString lastError_;
};

}  // namespace cm
