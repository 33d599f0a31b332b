#include "composer/platform/records/record_pages.h"

#include <algorithm>

namespace cm {

namespace {

// Rows read ahead per query: large enough that reading in order costs little, small enough that a
// jump to one record stays cheap.
constexpr int kPageRows = 512;

}  // namespace

bool RecordPages::prepare(sqlite3* db, const QList<FieldSpec>& fields) {
    fieldCount_ = int(fields.size());
    flags_.clear();
    for (const FieldSpec& f : fields) {
        flags_.push_back(f.type == FieldType::Flag);
    }
    pageQuery_ = sql::prepare(db, "SELECT id, deleted, " + sql::columnList(fieldCount_) +
                                      " FROM records WHERE id >= ?1 ORDER BY id LIMIT ?2");
    return bool(pageQuery_);
}

bool RecordPages::loadIds(sqlite3* db) {
    forget();
    ids_.clear();
    sql::Statement s = sql::prepare(db, "SELECT id FROM records ORDER BY id");
    if (!s) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ids_.push_back(sqlite3_column_int64(s.get(), 0));
    }
    return rc == SQLITE_DONE;
}

int RecordPages::numberOf(qint64 id) const {
    const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    return it != ids_.end() && *it == id ? int(it - ids_.begin()) + 1 : 0;
}

void RecordPages::clear() {
    ids_.clear();
    forget();
}

const RecordPages::Page& RecordPages::pageOf(int number) const {
    if (number >= page_.first && number < page_.first + page_.count) {
        return page_;
    }
    // Reading backwards gets the page that ends at the record asked for.
    const int first = number < page_.first ? std::max(1, number - kPageRows + 1) : number;
    page_ = Page{};
    sqlite3_stmt* s = pageQuery_.get();
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, ids_[size_t(first - 1)]);
    sqlite3_bind_int(s, 2, std::min(kPageRows, count() - first + 1));
    page_.values.reserve(size_t(kPageRows * fieldCount_));
    // The page ends at the first row that is not the record listed under its number.
    for (size_t row = 0; sqlite3_step(s) == SQLITE_ROW; ++row) {
        if (sqlite3_column_int64(s, 0) != ids_[size_t(first - 1) + row]) {
            break;
        }
        page_.deleted.push_back(sqlite3_column_int(s, 1) != 0);
        for (int k = 0; k < fieldCount_; ++k) {
            page_.values.push_back(flags_[size_t(k)] ? sql::flagText(sqlite3_column_int(s, k + 2))
                                                     : sql::columnText(s, k + 2));
        }
    }
    sqlite3_reset(s);
    page_.first = first;
    page_.count = int(page_.deleted.size());
    return page_;
}

const QString* RecordPages::row(int number, bool* deleted) const {
    if (number < 1 || number > count()) {
        return nullptr;
    }
    const Page& page = pageOf(number);
    const int row = number - page.first;
    if (row < 0 || row >= page.count) {
        return nullptr;
    }
    if (deleted) {
        *deleted = page.deleted[size_t(row)];
    }
    return &page.values[size_t(row * fieldCount_)];
}

}  // namespace cm
