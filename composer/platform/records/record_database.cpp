/*
 * Keeps the open tables by alias, one of them current, and forwards most calls to the current
 * RecordTable. With no current table these calls answer false, 0 or empty. The alias map owns each
 * table, and closing an alias destroys its table; if that table was current, none is current until
 * openTable or setCurrentTable names one. Moves, finds and writes act at the table's position, and
 * firstRecord, the finds, copy and sort call refresh first. Failures decided here, and those of
 * opening, copying, sorting and creating, leave their reason in lastError_; the plain forwards to
 * the table do not.
 */
#include "composer/platform/records/record_database.h"

#include <QFileInfo>

#include "composer/platform/records/record_index_file.h"
#include "composer/platform/records/record_table.h"

namespace cm {

RecordDatabase::RecordDatabase() = default;
RecordDatabase::~RecordDatabase() = default;

// Null when no alias is current, which includes after the current table was closed.
RecordTable* RecordDatabase::current() const {
    const auto it = tables_.find(current_);
    return it == tables_.end() ? nullptr : it->second.get();
}

// Stores the reason and returns false, so callers can write return fail(...) or ok || fail(error).
bool RecordDatabase::fail(const QString& why) {
    lastError_ = why;
    return false;
}

// Compares each open table's file with path through QFileInfo; copy, sort and create refuse a
// target that an alias holds.
bool RecordDatabase::holdsPath(const QString& path) const {
    const QFileInfo target(path);
    for (const auto& [alias, table] : tables_) {
        if (QFileInfo(table->path()) == target) {
            return true;
        }
    }
    return false;
}

QString RecordDatabase::lastError() const { return lastError_; }

bool RecordDatabase::openTable(const QString& path, const QString& alias, const QString& password,
                               const QStringList& indexPaths) {
    if (alias.isEmpty()) {
        return fail(QStringLiteral("a table needs an alias"));
    }
    // The alias is closed before the open is tried, so a failed open leaves nothing under it, and
    // it leaves no current table if this alias was current.
    closeTable(alias);
    QString error;
    std::unique_ptr<RecordTable> table = RecordTable::open(path, password, indexPaths, &error);
    if (!table) {
        return fail(error);
    }
    tables_[alias] = std::move(table);
    current_ = alias;
    return true;
}

// An empty alias means the current one; erasing an alias that is not open changes nothing.
void RecordDatabase::closeTable(const QString& alias) {
    const QString name = alias.isEmpty() ? current_ : alias;
    tables_.erase(name);
    if (name == current_) {
        current_.clear();
    }
}

void RecordDatabase::closeAllTables() {
    tables_.clear();
    current_.clear();
}

bool RecordDatabase::isOpen(const QString& alias) const { return tables_.count(alias) != 0; }

bool RecordDatabase::setCurrentTable(const QString& alias) {
    if (!isOpen(alias)) {
        return fail(QStringLiteral("no table open as ") + alias);
    }
    current_ = alias;
    return true;
}

bool RecordDatabase::setCurrentIndex(const QString& indexName) {
    RecordTable* t = current();
    return t && t->setIndex(indexName);
}

QString RecordDatabase::currentTable() const { return current_; }

QString RecordDatabase::currentIndex() const {
    const RecordTable* t = current();
    return t ? t->index() : QString();
}

int RecordDatabase::recordCount() const {
    const RecordTable* t = current();
    return t ? t->recordCount() : 0;
}

int RecordDatabase::fieldCount() const {
    const RecordTable* t = current();
    return t ? int(t->fields().size()) : 0;
}

QString RecordDatabase::fieldName(int position) const { return field(position).name; }

// Positions count from 1; 0 or anything above fieldCount() gives a default FieldSpec with an empty
// name, so fieldName is empty too.
FieldSpec RecordDatabase::field(int position) const {
    const RecordTable* t = current();
    if (!t || position < 1 || position > t->fields().size()) {
        return {};
    }
    return t->fields()[position - 1];
}

int RecordDatabase::fieldPosition(const QString& name) const {
    const RecordTable* t = current();
    return t ? t->fieldPosition(name) : 0;
}

// Refreshes before moving, so records another program committed are counted.
bool RecordDatabase::firstRecord() {
    if (RecordTable* t = current()) {
        t->refresh();
    }
    return goToRecord(1);
}

// On an empty table this asks for record 0, which goToRecord refuses without moving.
bool RecordDatabase::lastRecord() { return goToRecord(recordCount()); }

bool RecordDatabase::skipRecord(int count) {
    RecordTable* t = current();
    if (!t) {
        return false;
    }
    // The sum is not clamped here; onRecord reports whether it names a record.
    t->setPosition(t->position() + count);
    return t->onRecord();
}

bool RecordDatabase::goToRecord(int number) {
    RecordTable* t = current();
    if (!t) {
        return false;
    }
    // A number from 1 to recordCount() lands; any other number leaves the position unchanged,
    // except 1 below.
    if (number >= 1 && number <= t->recordCount()) {
        t->setPosition(number);
        return true;
    }
    // An empty table: the first record is the end.
    if (number == 1) {
        // With 0 records, position 1 is recordCount() + 1, so atEnd() turns true while the move
        // still reports false.
        t->setPosition(1);
    }
    return false;
}

int RecordDatabase::recordNumber() const {
    const RecordTable* t = current();
    return t ? t->position() : 0;
}

bool RecordDatabase::atEnd() const {
    const RecordTable* t = current();
    // Having no current table counts as being at the end.
    return !t || t->position() > t->recordCount();
}

QString RecordDatabase::readField(int position) const {
    const RecordTable* t = current();
    return t ? t->value(position) : QString();
}

QString RecordDatabase::readField(const QString& name) const {
    const RecordTable* t = current();
    return t ? t->value(t->fieldPosition(name)) : QString();
}

QStringList RecordDatabase::readRecord() const {
    const RecordTable* t = current();
    return t ? t->record() : QStringList();
}

bool RecordDatabase::isDeleted() const {
    const RecordTable* t = current();
    return t && t->deleted();
}

// The writes forward to the current table; with none they return false without setting
// lastError().
bool RecordDatabase::addRecord(const QVariantList& values) {
    RecordTable* t = current();
    return t && t->add(values);
}

bool RecordDatabase::modifyRecord(const QVariantList& values) {
    RecordTable* t = current();
    return t && t->modify(values);
}

bool RecordDatabase::deleteRecord() {
    RecordTable* t = current();
    return t && t->markDeleted();
}

bool RecordDatabase::purgeDeleted() {
    RecordTable* t = current();
    return t && t->purge();
}

bool RecordDatabase::clearTable() {
    RecordTable* t = current();
    return t && t->clear();
}

bool RecordDatabase::beginTransaction() {
    RecordTable* t = current();
    return t && t->begin();
}

bool RecordDatabase::commitTransaction() {
    RecordTable* t = current();
    return t && t->commit();
}

void RecordDatabase::rollbackTransaction() {
    if (RecordTable* t = current()) {
        t->rollback();
    }
}

bool RecordDatabase::findByIndex(const QString& key) {
    RecordTable* t = current();
    if (!t) {
        return false;
    }
    t->refresh();
    const int number = t->findKey(key);
    // findKey gives 0 when nothing matches; the position then goes past the last record, for
    // example to 11 on a table of 10 records.
    t->setPosition(number == 0 ? t->recordCount() + 1 : number);
    return number != 0;
}

bool RecordDatabase::findRecord(const RecordCondition& condition) {
    RecordTable* t = current();
    if (!t) {
        return false;
    }
    t->refresh();
    bool ok = true;
    const int number = t->find(condition, t->position(), &ok);
    // A test that names an unknown field fails here, before the position moves.
    if (!ok) {
        return fail(QStringLiteral("condition names a field the table does not have"));
    }
    t->setPosition(number == 0 ? t->recordCount() + 1 : number);
    return number != 0;
}

bool RecordDatabase::copyRecords(const QString& newPath, const RecordCondition& condition) {
    RecordTable* t = current();
    // The target must not be a file that an alias holds, because the new table replaces that file
    // whole.
    if (!t || holdsPath(newPath)) {
        return fail(QStringLiteral("no current table, or the target is open"));
    }
    t->refresh();
    QString error;
    // fail runs only when copyTo returns false, and it keeps the table's error text.
    return t->copyTo(newPath, condition, t->position(), &error) || fail(error);
}

bool RecordDatabase::sortTable(const QString& newPath, const QString& fieldName, bool ascending) {
    RecordTable* t = current();
    // fieldPosition gives 0 for an unknown name, which refuses the sort before anything is
    // written.
    if (!t || holdsPath(newPath) || t->fieldPosition(fieldName) == 0) {
        return fail(QStringLiteral("no current table, no such field, or the target is open"));
    }
    t->refresh();
    QString error;
    return t->sortTo(newPath, t->fieldPosition(fieldName), ascending, &error) || fail(error);
}

// Needs no open table. Passing no fill function writes only the schema, and the empty hash means
// no password.
bool RecordDatabase::createTable(const QString& path, const QList<FieldSpec>& fields) {
    if (!sql::validFieldList(fields) || holdsPath(path)) {
        return fail(QStringLiteral("bad field list, or the target is open"));
    }
    QString error;
    return sql::writeTableFile(path, sql::Schema{fields, {}}, nullptr, &error) || fail(error);
}

bool RecordDatabase::setTablePassword(const QString& password) {
    RecordTable* t = current();
    return t && t->setPassword(password);
}

bool RecordDatabase::updateIndexes() {
    RecordTable* t = current();
    return t && t->ensureIndexes();
}

bool RecordDatabase::flushTable() {
    // Every write is committed when it returns; only an open transaction holds changes back.
    return current() != nullptr;
}

bool RecordDatabase::createIndexFile(const QString& indexPath, const QString& fieldName) {
    return writeIndexFile(indexPath, fieldName);
}

}  // namespace cm
