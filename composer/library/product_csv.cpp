/*
 * Writes the current table to a CSV file and reads such a file back into the product table. Export
 * streams records in storage order into an AtomicFile, in chunks, and commits it at the end.
 * Import checks the header against the table's field names, then reads rows inside one
 * transaction: a structural problem rolls back everything through the malformed helper, while
 * repeated codes are only noted and skipped.
 */
#include "composer/library/product_csv.h"

#include <QSet>

#include "composer/library/csv_reader.h"
#include "composer/library/product_store.h"
#include "composer/platform/files/atomic_file.h"
#include "composer/platform/records/record_database.h"

namespace cm {

namespace {

QStringList fieldNames(const RecordDatabase& db) {
    QStringList names;
    for (int k = 1; k <= db.fieldCount(); ++k) {
        names.append(db.fieldName(k));
    }
    return names;
}

// Spreadsheets write TRUE and FALSE, many databases export flags as 1 and 0.
bool isFlagText(const QString& flag) {
    return flag.isEmpty() || flag == QLatin1String("1") || flag == QLatin1String("0") ||
           flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

QString atLine(int line, const QString& text) {
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

}  // namespace

bool exportProducts(RecordDatabase& db, const QString& csvPath, int* written, QString* error) {
    AtomicFile file(csvPath);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    QByteArray chunk = csvLine(fieldNames(db)).toUtf8();
    *written = 0;
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        chunk += csvLine(db.readRecord()).toUtf8();
        ++*written;
        // Buffered text is written once it passes 1 << 20 bytes (1 MiB), bounding memory for large
        // tables.
        if (chunk.size() > (1 << 20)) {
            if (!file.write(chunk)) {
                *error = file.errorString();
                return false;
            }
            chunk.clear();
        }
    }
    if (!file.write(chunk) || !file.commit(true)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

ProductImport importProducts(RecordDatabase& db, QIODevice& csv) {
    ProductImport report;
    // Every malformed exit rolls back and clears added and skipped, so such a report never shows
    // partly imported rows.
    const auto malformed = [&](int line, const QString& why) {
        db.rollbackTransaction();
        report.result = ProductImport::Result::Malformed;
        report.error = atLine(line, why);
        report.added = 0;
        report.skipped.clear();
        return report;
    };
    CsvReader reader(csv);
    QStringList fields;
    const QStringList header = fieldNames(db);
    CsvReader::Status status = reader.next(fields);
    if (status == CsvReader::Status::Error) {
        return malformed(reader.line(), reader.error());
    }
    if (status == CsvReader::Status::End || fields != header) {
        return malformed(1,
                         QStringLiteral("the header must be the field names ") + header.join(u','));
    }
    // Failing to select the code index or to start the transaction leaves result at Failed with
    // the database's error.
    if (!db.setCurrentIndex(kCodeIndexName) || !db.beginTransaction()) {
        report.error = db.lastError();
        return report;
    }
    // Zero-based columns: Code, field 2, is column 1; Yuan, field 14, is column 13.
    const int codeAt = int(ProductField::Code) - 1;
    const int flagAt = int(ProductField::Yuan) - 1;
    QSet<QString> seen;
    while ((status = reader.next(fields)) == CsvReader::Status::Record) {
        const int line = reader.line();
        if (fields.size() != header.size()) {
            return malformed(
                line,
                QStringLiteral("%1 columns, expected %2").arg(fields.size()).arg(header.size()));
        }
        if (!isFlagText(fields[flagAt])) {
            return malformed(line, header[flagAt] + QStringLiteral(" must be true or false"));
        }
        const QString& code = fields[codeAt];
        // A code is marked as seen before the stored check, so a later line with a code already in
        // the table is reported as repeating an earlier line.
        if (seen.contains(code)) {
            report.skipped.append(
                atLine(line, QStringLiteral("code %1 repeats an earlier line").arg(code)));
            continue;
        }
        seen.insert(code);
        if (db.findByIndex(code)) {
            report.skipped.append(
                atLine(line, QStringLiteral("code %1 is already stored").arg(code)));
            continue;
        }
        // A refused record rolls back everything added so far; result stays Failed.
        if (!db.addRecord(QVariantList(fields.begin(), fields.end()))) {
            db.rollbackTransaction();
            report.error = atLine(line, QStringLiteral("the record could not be added"));
            return report;
        }
        ++report.added;
    }
    if (status == CsvReader::Status::Error) {
        return malformed(reader.line(), reader.error());
    }
    // A failed commit reports nothing added, with result still Failed.
    if (!db.commitTransaction()) {
        report.error = QStringLiteral("the records could not be written");
        report.added = 0;
        return report;
    }
    report.result = ProductImport::Result::Imported;
    return report;
}

}  // namespace cm
