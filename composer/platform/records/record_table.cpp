/*
 * Opens a table file through the SQLite helpers, checks its password and index files, and then
 * serves one current record at a time, reading rows through RecordPages (records_), which maps
 * 1-based record numbers to row ids. Field positions are also 1-based, with 0 meaning no such
 * field. Every record-level change runs through write(), which calls forget on records_ first and
 * reloads the id list when the change fails. refresh() reloads the ids when another connection has
 * committed. Whole-table copies and sorts hand the schema and records_ to the table rewriter.
 */
#include "composer/platform/records/record_table.h"

#include <QFileInfo>
#include <algorithm>

#include "composer/platform/records/record_index_file.h"
#include "composer/platform/records/record_password.h"
#include "composer/platform/records/table_rewriter.h"

namespace cm {

namespace {

// Uppercases only ASCII a–z, by subtracting the fixed distance between the two ranges; every other
// character, including accented or full-width letters, stays as it is. For example, "abä" becomes
// "ABä".
QString foldLatin(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return text;
}

// A FieldTest with its field name resolved to a 1-based position. When fold is set, value is
// already folded, so each record comparison only has to fold the cell text.
struct ResolvedTest {
    int position;
    FieldTest::Op op;
    QString value;
    bool fold;
};

}  // namespace

// The order of the steps matters: the schema must be read before the password hash can be checked,
// and before index files can be matched to fields. Every failure returns null with error set, and
// the connection closes as the unique_ptr is dropped.
std::unique_ptr<RecordTable> RecordTable::open(const QString& path, const QString& password,
                                               const QStringList& indexPaths, QString* error) {
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no table file ") + path;
        return nullptr;
    }
    std::unique_ptr<RecordTable> table(new RecordTable);
    // Kept absolute, so path() does not change if the working folder changes later.
    table->path_ = QFileInfo(path).absoluteFilePath();
    table->db_ = sql::openFile(path, error);
    if (!table->db_ || !sql::readSchema(table->db_.get(), table->schema_, error)) {
        return nullptr;
    }
    if (!verifyTablePassword(table->schema_.passwordHash, password)) {
        *error = QStringLiteral("wrong password");
        return nullptr;
    }
    for (const QString& indexPath : indexPaths) {
        // An index file that yields no field name of this table gives 0 here and fails the whole
        // open.
        const int position = table->fieldPosition(readIndexFile(indexPath));
        if (position == 0) {
            *error = QStringLiteral("index file missing or not of this table: ") + indexPath;
            return nullptr;
        }
        // QMap::insert replaces the entry, so two index files with the same index name leave the
        // last one.
        table->indexes_.insert(indexNameOf(indexPath), position);
    }
    const int n = int(table->schema_.fields.size());
    table->insert_ = sql::prepare(table->db_.get(), sql::insertText(n));
    table->dataVersion_ = sql::prepare(table->db_.get(), "PRAGMA data_version");
    // The insert and data_version statements are prepared once and reused. ensureIndexes creates
    // any missing SQLite index before the ids are loaded.
    if (!table->records_.prepare(table->db_.get(), table->schema_.fields) || !table->insert_ ||
        !table->dataVersion_ || !table->ensureIndexes() || !table->loadIds()) {
        *error = sql::errorOf(table->db_.get());
        return nullptr;
    }
    // loadIds has clamped position_ to 0, and the table then starts on record 1. With no records,
    // 1 is recordCount() + 1, so onRecord() is false.
    table->position_ = 1;
    return table;
}

// Exact, case-sensitive match on the field name. The first field with that name wins, and 0 means
// there is no such field.
int RecordTable::fieldPosition(const QString& name) const {
    for (int k = 0; k < schema_.fields.size(); ++k) {
        if (schema_.fields[k].name == name) {
            return k + 1;
        }
    }
    return 0;
}

// With 5 records, 9 becomes 6 (past the last record) and -2 becomes 0 (before the first).
void RecordTable::setPosition(int number) { position_ = std::clamp(number, 0, recordCount() + 1); }

// Returns an empty string both off a record and for an out-of-range field, which looks the same as
// an empty value.
QString RecordTable::value(int position) const {
    if (!onRecord() || position < 1 || position > schema_.fields.size()) {
        return {};
    }
    return cell(position_, position);
}

QStringList RecordTable::record() const {
    QStringList values;
    for (int k = 1; k <= schema_.fields.size(); ++k) {
        values.append(value(k));
    }
    return values;
}

bool RecordTable::deleted() const {
    if (!onRecord()) {
        return false;
    }
    bool deleted = false;
    // A row that cannot be read counts as not deleted.
    return records_.row(position_, &deleted) && deleted;
}

// The field position is not checked here; callers pass 1 to the field count. A null row yields the
// static empty string.
const QString& RecordTable::cell(int number, int position) const {
    static const QString none;
    const QString* row = records_.row(number, nullptr);
    return row ? row[position - 1] : none;
}

bool RecordTable::write(const std::function<bool()>& change) {
    // Every change is one statement, which SQLite applies whole or not at all, inside or
    // outside a transaction; on failure only the record list needs reading again.
    records_.forget();
    // The result is change's own result. On failure, loadIds also re-clamps the current position
    // to the reloaded count.
    if (change()) {
        return true;
    }
    loadIds();
    return false;
}

void RecordTable::refresh() {
    sqlite3_stmt* s = dataVersion_.get();
    if (sqlite3_step(s) == SQLITE_ROW) {
        const qint64 version = sqlite3_column_int64(s, 0);
        if (version != seenVersion_) {
            seenVersion_ = version;
            loadIds();
        }
    }
    // The reset lets the same statement be stepped again on the next call.
    sqlite3_reset(s);
}

bool RecordTable::loadIds() {
    const bool ok = records_.loadIds(db_.get());
    // Re-clamps the position, so after rows vanish elsewhere the current position can end up past
    // the last record.
    setPosition(position_);
    return ok;
}

// Fewer values than fields is allowed: the missing fields are bound as an invalid QVariant. More
// values than fields is refused. The new record becomes the current one.
bool RecordTable::add(const QVariantList& values) {
    const int n = int(schema_.fields.size());
    if (values.size() > n) {
        return false;
    }
    return write([&] {
        sqlite3_stmt* s = insert_.get();
        sqlite3_reset(s);
        // Parameter 1 is the deleted mark, so a new record always starts undeleted.
        sqlite3_bind_int(s, 1, 0);
        for (int k = 1; k <= n; ++k) {
            sql::bindField(s, k + 1, schema_.fields[k - 1].type,
                           k <= values.size() ? values[k - 1] : QVariant());
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            return false;
        }
        records_.append(sqlite3_last_insert_rowid(db_.get()));
        position_ = recordCount();
        return true;
    });
}

// Sets only the fields whose value is valid, and parameter numbers follow field positions. For
// example, {"a", invalid, "c"} gives "UPDATE records SET id = id, f1 = ?1, f3 = ?3 WHERE id = ?4".
// "id = id" keeps the statement valid when no field is set.
bool RecordTable::modify(const QVariantList& values) {
    if (!onRecord() || values.size() > schema_.fields.size()) {
        return false;
    }
    QByteArray text = "UPDATE records SET id = id";
    for (int k = 1; k <= values.size(); ++k) {
        if (values[k - 1].isValid()) {
            text += ", " + sql::column(k) + " = ?" + QByteArray::number(k);
        }
    }
    text += " WHERE id = ?" + QByteArray::number(values.size() + 1);
    // The id is read before write() runs, so the update targets the record that was current when
    // modify was called.
    const qint64 id = records_.id(position_);
    return write([&] {
        sql::Statement s = sql::prepare(db_.get(), text);
        if (!s) {
            return false;
        }
        for (int k = 1; k <= values.size(); ++k) {
            if (values[k - 1].isValid()) {
                sql::bindField(s.get(), k, schema_.fields[k - 1].type, values[k - 1]);
            }
        }
        sqlite3_bind_int64(s.get(), int(values.size() + 1), id);
        return sqlite3_step(s.get()) == SQLITE_DONE;
    });
}

// Only sets the mark; the row keeps its record number until purge.
bool RecordTable::markDeleted() {
    if (!onRecord()) {
        return false;
    }
    const qint64 id = records_.id(position_);
    return write([&] {
        sql::Statement s = sql::prepare(db_.get(), "UPDATE records SET deleted = 1 WHERE id = ?1");
        if (!s) {
            return false;
        }
        sqlite3_bind_int64(s.get(), 1, id);
        return sqlite3_step(s.get()) == SQLITE_DONE;
    });
}

bool RecordTable::purge() {
    // The ids are reloaded inside the change, so ok covers both the delete and the reload. The
    // position returns to 1 whatever the outcome.
    const bool ok = write([&] {
        return sql::exec(db_.get(), "DELETE FROM records WHERE deleted <> 0") && loadIds();
    });
    position_ = 1;
    return ok;
}

bool RecordTable::clear() {
    const bool ok = write([&] {
        if (!sql::exec(db_.get(), "DELETE FROM records")) {
            return false;
        }
        // No rows remain, so the list is emptied directly instead of being reloaded.
        records_.clear();
        return true;
    });
    position_ = 1;
    return ok;
}

bool RecordTable::begin() {
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer fails here rather than
    // at its first change. A second begin without a commit is refused.
    if (inTransaction_ || !sql::exec(db_.get(), "BEGIN IMMEDIATE")) {
        return false;
    }
    inTransaction_ = true;
    return true;
}

bool RecordTable::commit() {
    if (!inTransaction_) {
        return false;
    }
    // The flag is cleared before COMMIT, so a failed commit still ends the transaction through
    // ROLLBACK. The ids are reloaded because rows added in the transaction were already appended
    // to records_.
    inTransaction_ = false;
    if (sql::exec(db_.get(), "COMMIT")) {
        return true;
    }
    sql::exec(db_.get(), "ROLLBACK");
    loadIds();
    return false;
}

// Does nothing outside a transaction.
void RecordTable::rollback() {
    if (inTransaction_) {
        inTransaction_ = false;
        sql::exec(db_.get(), "ROLLBACK");
        loadIds();
    }
}

bool RecordTable::setIndex(const QString& name) {
    // An empty name selects no index, after which findKey always returns 0.
    if (!name.isEmpty() && !indexes_.contains(name)) {
        return false;
    }
    index_ = name;
    return true;
}

bool RecordTable::ensureIndexes() {
    for (const int position : indexes_) {
        const QByteArray column = sql::column(position);
        if (!sql::exec(db_.get(),
                       ("CREATE INDEX IF NOT EXISTS ix_" + column + " ON records(" + column + ")")
                           .constData())) {
            return false;
        }
    }
    return true;
}

int RecordTable::findKey(const QString& key) {
    if (index_.isEmpty()) {
        return 0;
    }
    const int position = indexes_.value(index_);
    // The query is prepared once per field and prepared again only when the current index is on
    // another field. A failed prepare sets findPosition_ to 0, so the next call tries again.
    if (findPosition_ != position) {
        findQuery_ =
            sql::prepare(db_.get(), "SELECT id FROM records WHERE " + sql::column(position) +
                                        " = ?1 ORDER BY id LIMIT 1");
        findPosition_ = findQuery_ ? position : 0;
    }
    sqlite3_stmt* s = findQuery_.get();
    if (!s) {
        return 0;
    }
    sqlite3_reset(s);
    // A Flag key must be exactly flagText(1) or flagText(0); any other spelling finds nothing.
    if (schema_.fields[position - 1].type == FieldType::Flag) {
        if (key != sql::flagText(1) && key != sql::flagText(0)) {
            return 0;
        }
        sqlite3_bind_int(s, 1, key == sql::flagText(1) ? 1 : 0);
    } else {
        sql::bindText(s, 1, key);
    }
    // With duplicate keys, ORDER BY id LIMIT 1 picks the row with the lowest id.
    if (sqlite3_step(s) != SQLITE_ROW) {
        return 0;
    }
    const qint64 id = sqlite3_column_int64(s, 0);
    // The reset is needed before the next bind and step.
    sqlite3_reset(s);
    return records_.numberOf(id);
}

// An unknown field name sets ok to false and returns 0 before any record is read. An empty
// condition matches the first record at or after from.
int RecordTable::find(const RecordCondition& condition, int from, bool* ok) {
    std::vector<ResolvedTest> tests;
    for (const FieldTest& test : condition.tests) {
        const int position = fieldPosition(test.field);
        if (position == 0) {
            *ok = false;
            return 0;
        }
        tests.push_back({position, test.op,
                         test.ignoreLatinCase ? foldLatin(test.value) : test.value,
                         test.ignoreLatinCase});
    }
    *ok = true;
    // Deleted records are scanned too. An unreadable row compares as an empty string, and Flag
    // fields compare by their stored text.
    for (int number = std::max(from, 1); number <= recordCount(); ++number) {
        const bool meets = std::all_of(tests.begin(), tests.end(), [&](const ResolvedTest& t) {
            const QString& text = cell(number, t.position);
            const bool equal = t.fold ? foldLatin(text) == t.value : text == t.value;
            // Equal needs the texts to match. Any other op needs them to differ.
            return equal == (t.op == FieldTest::Op::Equal);
        });
        if (meets) {
            return number;
        }
    }
    return 0;
}

bool RecordTable::copyTo(const QString& newPath, const RecordCondition& condition, int from,
                         QString* error) {
    std::vector<int> numbers;
    bool ok = true;
    // Each search restarts one past the previous match. A bad field name makes find return 0 at
    // once with ok false, which ends the loop.
    for (int number = std::max(from, 1); (number = find(condition, number, &ok)) != 0; ++number) {
        numbers.push_back(number);
    }
    if (!ok) {
        *error = QStringLiteral("condition names a field the table does not have");
        return false;
    }
    // The matching numbers are in storage order and may include deleted records; copyRecords
    // carries their marks over.
    return copyRecords(newPath, schema_, records_, numbers, error);
}

bool RecordTable::sortTo(const QString& newPath, int fieldPosition, bool ascending,
                         QString* error) {
    return sortRecords(newPath, schema_, records_, fieldPosition, ascending, error);
}

bool RecordTable::setPassword(const QString& password) {
    const QByteArray hash = hashTablePassword(password);
    // An empty hash means no password, so an empty hash from a non-empty password is taken as a
    // hashing failure.
    if (!password.isEmpty() && hash.isEmpty()) {
        return false;
    }
    if (!write([&] { return sql::writePasswordHash(db_.get(), hash); })) {
        return false;
    }
    // The cached hash changes only after the stored one has been written.
    schema_.passwordHash = hash;
    return true;
}

}  // namespace cm
