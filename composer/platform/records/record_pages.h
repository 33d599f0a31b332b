#pragma once
// The records of one open table in storage order: their ids, and a page of rows read ahead, so
// reading in order costs one query per page. A row is trusted only when its id is the one the
// list holds for its number: rows another program removed or added never show under the wrong
// record number.

#include <QString>
#include <vector>

#include "composer/platform/records/record_sqlite.h"

namespace cm {

class RecordPages {
public:
    // False when the page query cannot be prepared.
    bool prepare(sqlite3* db, const QList<FieldSpec>& fields);
    // Reads the ids again; the cached page goes.
    bool loadIds(sqlite3* db);

    int count() const { return int(ids_.size()); }
    qint64 id(int number) const { return ids_[size_t(number - 1)]; }
    // Record number of the id, 0 when it is not listed.
    int numberOf(qint64 id) const;
    void append(qint64 id) { ids_.push_back(id); }
    void clear();
    // The next read queries again: the table was written.
    void forget() const { page_ = Page{}; }

    // The record's field values (fieldCount of them) and its deleted mark; null when the record
    // can no longer be read as listed.
    const QString* row(int number, bool* deleted) const;

private:
    struct Page {
        int first = 0;  // record number of the first row, 0 when empty
        int count = 0;
        std::vector<QString> values;
        std::vector<bool> deleted;
    };
    const Page& pageOf(int number) const;

    std::vector<qint64> ids_;  // storage order: ids ascend
    int fieldCount_ = 0;
    std::vector<bool> flags_;
    sql::Statement pageQuery_;
    mutable Page page_;
};

}  // namespace cm
