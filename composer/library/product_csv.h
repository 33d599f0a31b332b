#pragma once
// The product table as a CSV file (UTF-8, a header of the 14 field names, one record a line) and
// back. Importing runs in one transaction: a file that is not well formed adds nothing.

#include <QIODevice>
#include <QStringList>

namespace cm {

class RecordDatabase;

// Every record of the current table in storage order; the file is replaced whole.
bool exportProducts(RecordDatabase& db, const QString& csvPath, int* written, QString* error);

struct ProductImport {
    enum class Result { Imported, Malformed, Failed };
    Result result = Result::Failed;
    int added = 0;
    QStringList skipped;  // "line 7: code 6901234567892 is already stored"
    QString error;        // "line 3: ..." for a malformed file
};

// Adds the rows to the product table, which must be current with its code index. A row whose
// code is already stored, or came earlier in the file, is skipped and noted.
ProductImport importProducts(RecordDatabase& db, QIODevice& csv);

}  // namespace cm
