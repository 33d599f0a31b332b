/*
 * Writes whole new table files for copyRecords and sortRecords through a shared writeRows.
 * writeRows feeds rows to the insert statement that sql::writeTableFile prepares, inside one
 * transaction. Each row binds its deleted mark as parameter 1 and field k as parameter k + 1, as
 * insertText lays them out. A null row or a failed step ends the fill with false, so newPath is
 * left untouched.
 */
#include "composer/platform/records/table_rewriter.h"

#include <algorithm>
#include <numeric>

#include "composer/platform/text/gbk_text.h"

namespace cm {

namespace {

// The rows to write: the field values and deleted mark of the i-th row, null when unreadable.
using RowAt = std::function<const QString*(std::size_t i, bool* deleted)>;

bool writeRows(const QString& newPath, const sql::Schema& schema, std::size_t rows,
               const RowAt& rowAt, QString* error) {
    const int n = int(schema.fields.size());
    return sql::writeTableFile(
        newPath, schema,
        [&](sqlite3_stmt* insert) {
            for (std::size_t i = 0; i < rows; ++i) {
                bool deleted = false;
                // A null row from the callback stops the copy instead of writing a partial table.
                const QString* values = rowAt(i, &deleted);
                if (!values) {
                    return false;
                }
                // Reset before rebinding; every parameter is bound again for every row.
                sqlite3_reset(insert);
                sqlite3_bind_int(insert, 1, deleted ? 1 : 0);
                for (int k = 1; k <= n; ++k) {
                    sql::bindField(insert, k + 1, schema.fields[k - 1].type, values[k - 1]);
                }
                if (sqlite3_step(insert) != SQLITE_DONE) {
                    return false;
                }
            }
            return true;
        },
        error);
}

}  // namespace

// Records go out in the order given, and a number listed twice is written twice.
bool copyRecords(const QString& newPath, const sql::Schema& schema, const RecordPages& records,
                 const std::vector<int>& numbers, QString* error) {
    return writeRows(
        newPath, schema, numbers.size(),
        [&](std::size_t i, bool* deleted) { return records.row(numbers[i], deleted); }, error);
}

bool sortRecords(const QString& newPath, const sql::Schema& schema, const RecordPages& records,
                 int fieldPosition, bool ascending, QString* error) {
    // Read every record once in storage order; writing in sorted order then needs no query.
    const auto n = std::size_t(schema.fields.size());
    const auto count = std::size_t(records.count());
    // The values are flattened row by row, n per record, so record i starts at values[i * n].
    std::vector<QString> values;
    std::vector<bool> deleted;
    std::vector<QByteArray> keys;
    values.reserve(count * n);
    for (int number = 1; number <= records.count(); ++number) {
        bool isDeleted = false;
        const QString* row = records.row(number, &isDeleted);
        if (!row) {
            if (error) {
                *error = QStringLiteral("the table changed while it was read");
            }
            return false;
        }
        values.insert(values.end(), row, row + n);
        deleted.push_back(isDeleted);
        // Keys are the GBK bytes of the sort field, compared as plain byte strings.
        keys.push_back(toGbk(row[fieldPosition - 1]));
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices stably keeps equal keys in storage order in both directions, since
    // descending also uses a strict less-than. For example, keys {"b","a","b"} give {1,0,2}
    // ascending and {0,2,1} descending.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    return writeRows(
        newPath, schema, count,
        [&](std::size_t i, bool* isDeleted) {
            *isDeleted = deleted[order[i]];
            return &values[order[i] * n];
        },
        error);
}

}  // namespace cm
