#pragma once
// The SQLite side of a table file: connection and statement handles, the schema, and writing a new
// table file aside before moving it into place. Column names are "f" + position, never field names.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include <QVariant>

#include "composer/platform/records/record_fields.h"

namespace cm::sql {

struct ConnectionClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionClose>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

Connection openFile(const QString& path, QString* error);
Statement prepare(sqlite3* db, const QByteArray& text);
bool exec(sqlite3* db, const char* text);
QString errorOf(sqlite3* db);

void bindText(sqlite3_stmt* s, int index, const QString& text);
QString columnText(sqlite3_stmt* s, int index);

// Flags are read as "true" / "false" and stored as 1 / 0; "true" (any case) or "1" is true.
const QString& flagText(int stored);
bool flagOf(const QVariant& value);
// A field value bound as its field type stores it.
void bindField(sqlite3_stmt* s, int index, FieldType type, const QVariant& value);

QByteArray column(int position);        // "f3"
QByteArray columnList(int fieldCount);  // "f1, f2, ..."
QByteArray insertText(int fieldCount);  // with the deleted mark as parameter 1, fields from 2

struct Schema {
    QList<FieldSpec> fields;
    QByteArray passwordHash;  // empty: no password
};

// Reads and checks the schema of an opened file; false for a file that is not one of our tables.
bool readSchema(sqlite3* db, Schema& schema, QString* error);
bool writePasswordHash(sqlite3* db, const QByteArray& hash);

// Creates the table at a temporary name beside path, lets fill insert rows through the prepared
// insert statement inside one transaction, then replaces path with it. Nothing changes at path
// unless every step succeeds.
using Fill = std::function<bool(sqlite3_stmt* insert)>;
bool writeTableFile(const QString& path, const Schema& schema, const Fill& fill, QString* error);

bool validFieldList(const QList<FieldSpec>& fields);

}  // namespace cm::sql
