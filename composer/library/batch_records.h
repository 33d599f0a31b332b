#pragma once
// Checked codes of the batch list as library records: the duplicate scan before the login and
// the adding after it, as one transaction.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cm {

class CodeList;
class RecordDatabase;
struct ProductRecord;

struct BatchScan {
    int stored = 0;             // checked rows whose code the table holds; now unchecked
    bool repeatedCode = false;  // the scan ended at a checked row whose lower neighbour is equal
};

// On the product table, current with its code index: every checked row whose code the table
// holds is unchecked and counted. The scan ends at a checked row whose code equals the code of
// the row below it.
BatchScan uncheckStoredCodes(RecordDatabase& db, CodeList& list);

// The record a batch row becomes: code, kind and date; every other text empty; prices in
// dollars.
ProductRecord batchRecord(const CodeList& list, int row, const QDate& date);

// Rows to add: the checked rows in list order, up to and including the first whose code equals
// the code of the row below it.
std::vector<int> batchRowsToAdd(const CodeList& list);

// Adds the records of the rows to the current table as one transaction: either all of them
// are stored or none. `added` runs after each record with its number among them (from 1) and
// its list row; it may let events run.
bool addBatchRecords(RecordDatabase& db, const CodeList& list, const std::vector<int>& rows,
                     const QDate& date,
                     const std::function<void(int count, const QStringList& row)>& added);

}  // namespace cm
