/*
 * Creates and reads table files as SQLite databases with three tables. The meta table holds the
 * format mark and the password hash, the fields table lists each field by position, and the
 * records table holds an id, a deleted mark and one column per field named f1, f2 and so on.
 * writeTableFile builds a whole file aside in one transaction and then moves it into place.
 * readSchema checks a file before it is used and fills a Schema from it. The remaining helpers
 * prepare and run statements and carry values across: texts as UTF-8, flags as the integers 0 and
 * 1, read back as "true" or "false".
 */
#include "composer/platform/records/record_sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVariant>

#include "composer/platform/files/atomic_file.h"

namespace cm::sql {

namespace {

// Stored under the key format; readSchema refuses a file whose mark differs by even one byte.
constexpr char kFormat[] = "codemaker-table 1";

bool validType(int type) {
    return type == int(FieldType::Text) || type == int(FieldType::Memo) ||
           type == int(FieldType::Flag);
}

// A Text field and a Flag field give records(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL
// DEFAULT 0, f1 TEXT NOT NULL DEFAULT '', f2 INTEGER NOT NULL DEFAULT 0). Columns are named by
// position, so field names never enter statement text.
QByteArray createRecordsText(const QList<FieldSpec>& fields) {
    QByteArray text =
        "CREATE TABLE records(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0";
    for (int k = 0; k < fields.size(); ++k) {
        text += ", " + column(k + 1);
        text += fields[k].type == FieldType::Flag ? " INTEGER NOT NULL DEFAULT 0"
                                                  : " TEXT NOT NULL DEFAULT ''";
    }
    return text + ")";
}

// Runs inside the caller's transaction: it creates the meta, fields and records tables, then
// writes the format row, the field rows and, if there is one, the password hash.
bool writeSchema(sqlite3* db, const Schema& schema) {
    if (!exec(db,
              "CREATE TABLE meta(key TEXT PRIMARY KEY, value BLOB NOT NULL);"
              "CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT NULL,"
              " type INTEGER NOT NULL, width INTEGER NOT NULL)") ||
        !exec(db, createRecordsText(schema.fields).constData())) {
        return false;
    }
    Statement format = prepare(db, "INSERT INTO meta(key, value) VALUES('format', ?1)");
    if (!format) {
        return false;
    }
    // SQLITE_STATIC suits kFormat, which lives for the whole program.
    sqlite3_bind_text(format.get(), 1, kFormat, -1, SQLITE_STATIC);
    if (sqlite3_step(format.get()) != SQLITE_DONE) {
        return false;
    }
    Statement field = prepare(db, "INSERT INTO fields VALUES(?1, ?2, ?3, ?4)");
    if (!field) {
        return false;
    }
    for (int k = 0; k < schema.fields.size(); ++k) {
        const FieldSpec& spec = schema.fields[k];
        // Reset before binding, so the one statement inserts each field in turn.
        sqlite3_reset(field.get());
        sqlite3_bind_int(field.get(), 1, k + 1);
        bindText(field.get(), 2, spec.name);
        sqlite3_bind_int(field.get(), 3, int(spec.type));
        sqlite3_bind_int(field.get(), 4, spec.width);
        if (sqlite3_step(field.get()) != SQLITE_DONE) {
            return false;
        }
    }
    return schema.passwordHash.isEmpty() || writePasswordHash(db, schema.passwordHash);
}

bool setError(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
    return false;
}

}  // namespace

Connection openFile(const QString& path, QString* error) {
    sqlite3* raw = nullptr;
    // Opens without SQLITE_OPEN_CREATE, so a path with no file fails instead of making an empty
    // database.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails; it is wrapped first so that
    // errorOf can read its message.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        setError(error, errorOf(raw));
        return nullptr;
    }
    // A table file may come from outside (a restored backup): its schema may not run code, nor
    // may statements corrupt the file on purpose.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Another process may hold a write lock for a moment (the command-line import).
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

Statement prepare(sqlite3* db, const QByteArray& text) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed, so the text needs no terminating NUL. A failure yields a null
    // Statement and leaves the message in errorOf(db).
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &raw, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    return Statement(raw);
}

bool exec(sqlite3* db, const char* text) {
    return sqlite3_exec(db, text, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString errorOf(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

void bindText(sqlite3_stmt* s, int index, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array goes away at return.
    sqlite3_bind_text(s, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* s, int index) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
    // The byte count keeps embedded NULs; a NULL column gives an empty string.
    return QString::fromUtf8(bytes, sqlite3_column_bytes(s, index));
}

// Returns references to statics, which stay valid for callers that keep them.
const QString& flagText(int stored) {
    static const QString kTrue = QStringLiteral("true");
    static const QString kFalse = QStringLiteral("false");
    return stored != 0 ? kTrue : kFalse;
}

// A bool is taken as it is. Any other value counts as true only for the text "true" in any case,
// or "1": "TRUE" gives true, while "yes" or an invalid QVariant gives false.
bool flagOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    const QString text = value.toString();
    return text.compare(flagText(1), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

void bindField(sqlite3_stmt* s, int index, FieldType type, const QVariant& value) {
    if (type == FieldType::Flag) {
        sqlite3_bind_int(s, index, flagOf(value) ? 1 : 0);
    } else {
        bindText(s, index, value.toString());
    }
}

// column(3) is "f3".
QByteArray column(int position) { return "f" + QByteArray::number(position); }

// columnList(3) is "f1, f2, f3"; 0 gives an empty list.
QByteArray columnList(int fieldCount) {
    QByteArray list;
    for (int k = 1; k <= fieldCount; ++k) {
        list += (k > 1 ? ", " : "") + column(k);
    }
    return list;
}

// insertText(2) is INSERT INTO records(deleted, f1, f2) VALUES(?1, ?2, ?3): the deleted mark binds
// at 1, and field k binds at k + 1.
QByteArray insertText(int fieldCount) {
    QByteArray text = "INSERT INTO records(deleted, " + columnList(fieldCount) + ") VALUES(?1";
    for (int k = 1; k <= fieldCount; ++k) {
        text += ", ?" + QByteArray::number(k + 1);
    }
    return text + ")";
}

// The checks run from the file's soundness to its contents. The first failure sets error and
// returns false, and schema may be partly filled by then.
bool readSchema(sqlite3* db, Schema& schema, QString* error) {
    // A damaged file fails here: SQLite reports it on the first read or in the check.
    Statement check = prepare(db, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || columnText(check.get(), 0) != "ok") {
        return setError(error, QStringLiteral("damaged table file: ") + errorOf(db));
    }
    // Our tables hold no triggers or views; a file that does is not one of them.
    Statement extra =
        prepare(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')");
    if (!extra || sqlite3_step(extra.get()) != SQLITE_ROW || sqlite3_column_int(extra.get(), 0)) {
        return setError(error, QStringLiteral("table file with triggers or views"));
    }
    Statement meta = prepare(db, "SELECT key, value FROM meta");
    if (!meta) {
        return setError(error, QStringLiteral("not a table file"));
    }
    bool formatSeen = false;
    schema.passwordHash.clear();
    while (sqlite3_step(meta.get()) == SQLITE_ROW) {
        const QByteArray key(reinterpret_cast<const char*>(sqlite3_column_text(meta.get(), 0)));
        const QByteArray value(static_cast<const char*>(sqlite3_column_blob(meta.get(), 1)),
                               sqlite3_column_bytes(meta.get(), 1));
        if (key == "format") {
            // Only an exact match of the format value counts; keys other than format and password
            // are passed over.
            formatSeen = value == kFormat;
        } else if (key == "password") {
            schema.passwordHash = value;
        }
    }
    if (!formatSeen) {
        return setError(error, QStringLiteral("not a table file of this format"));
    }
    Statement fields =
        prepare(db, "SELECT position, name, type, width FROM fields ORDER BY position");
    if (!fields) {
        return setError(error, QStringLiteral("table file without field list"));
    }
    schema.fields.clear();
    while (sqlite3_step(fields.get()) == SQLITE_ROW) {
        const int type = sqlite3_column_int(fields.get(), 2);
        // Positions must run 1, 2, 3 without a gap: rows at 1 and 3 fail on the second row, since
        // 3 is not 2.
        if (sqlite3_column_int(fields.get(), 0) != schema.fields.size() + 1 || !validType(type)) {
            return setError(error, QStringLiteral("broken field list"));
        }
        schema.fields.append(
            {columnText(fields.get(), 1), FieldType(type), sqlite3_column_int(fields.get(), 3)});
    }
    // If this query cannot be prepared, names stays empty and the comparison below fails.
    Statement columns = prepare(db, "SELECT name FROM pragma_table_info('records')");
    QByteArrayList names;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) {
        names.append(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)));
    }
    QByteArrayList expected{"id", "deleted"};
    for (int k = 1; k <= schema.fields.size(); ++k) {
        expected.append(column(k));
    }
    // The record columns must be exactly id, deleted and f1 to fn in that order, and the field
    // list must also pass validFieldList.
    if (!validFieldList(schema.fields) || names != expected) {
        return setError(error, QStringLiteral("records do not match the field list"));
    }
    return true;
}

bool writePasswordHash(sqlite3* db, const QByteArray& hash) {
    // An empty hash removes the password row, so the table then opens with any password.
    if (hash.isEmpty()) {
        return exec(db, "DELETE FROM meta WHERE key = 'password'");
    }
    Statement s = prepare(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('password', ?1)");
    if (!s) {
        return false;
    }
    sqlite3_bind_blob(s.get(), 1, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_DONE;
}

// Builds the whole file in one transaction at the aside path and moves it over path only after
// COMMIT succeeds. If fill is given, it receives the insert statement from insertText to add the
// records.
bool writeTableFile(const QString& path, const Schema& schema, const Fill& fill, QString* error) {
    AtomicFile aside(path);
    const QString asidePath = aside.asidePath();
    if (asidePath.isEmpty()) {
        return setError(error, QStringLiteral("cannot write in ") + QFileInfo(path).absolutePath());
    }
    bool ok = false;
    {
        Connection db = openFile(asidePath, error);
        ok = db && exec(db.get(), "BEGIN") && writeSchema(db.get(), schema);
        if (ok && fill) {
            Statement insert = prepare(db.get(), insertText(int(schema.fields.size())));
            ok = insert && fill(insert.get());
        }
        // COMMIT runs only when every earlier step worked; on any failure, errorOf reports
        // SQLite's last message.
        ok = ok && exec(db.get(), "COMMIT");
        if (!ok && db) {
            setError(error, errorOf(db.get()));
        }
    }
    // A failed move returns false with AtomicFile's error text.
    if (ok && !aside.commit()) {
        return setError(error, aside.errorString());
    }
    return ok;
}

// Each name must be nonempty and unique, compared case-sensitively, and each width must be 0 or
// more. The list must also hold at least one field, so [a, a] fails, as does an empty list.
bool validFieldList(const QList<FieldSpec>& fields) {
    QSet<QString> names;
    for (const FieldSpec& f : fields) {
        if (f.name.isEmpty() || f.width < 0 || names.contains(f.name)) {
            return false;
        }
        names.insert(f.name);
    }
    return !fields.isEmpty();
}

}  // namespace cm::sql
