// The library's tools with 100,000 records: field searches through the temporary table, sorting
// for good with the list rows read back, backup and restore of the data folder.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "composer/library/backup_archive.h"
#include "composer/library/backup_restore.h"
#include "composer/library/library_search.h"
#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/library/table_sort.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"

namespace cm {
namespace {

// Size of the shared folder; the expected search counts below are derived from it.
constexpr int kRecords = 100000;

// Each read returns the fallback and each write is dropped, so opening and sorting always see
// default settings.
class Shipped final : public SettingsStore {
public:
    QVariant value(const QString&, const QVariant& fallback) const override { return fallback; }
    void setValue(const QString&, const QVariant&) override {}
};

// A data folder of kRecords products: names repeat every 5,000 records, every record has a price.
struct FilledFolder {
    // folder is built from dir, which is declared above it and so exists first. All records are
    // added in one transaction, between begin and commit.
    FilledFolder() : folder(dir.filePath("data")) {
        provisionDataFolder(folder, kProductPasswordShipped, nullptr);
        RecordDatabase db;
        openProductTable(db, folder, settings);
        db.beginTransaction();
        for (int i = 0; i < kRecords; ++i) {
            ProductRecord r;
            r.number = QStringLiteral("P%1").arg(i);
            r.code = QString::number(6900000000000LL + i * 7);
            r.kind = QStringLiteral("EAN-13");
            // 7919 shares no factor with 5000, so i * 7919 % 5000 runs through every value from 0
            // to 4999 once per 5,000 records; each name occurs 20 times in 100,000.
            r.name = QStringLiteral("产品%1Abc").arg((i * 7919) % 5000);
            r.origin = QStringLiteral("产地%1").arg(i % 10);
            r.quantity = QString::number(i % 97);
            r.stockDate = QStringLiteral("2011年3月%1日").arg(1 + i % 28);
            // Every record gets the same retail price, so the search for 12.5 expects all
            // kRecords.
            r.retailPrice = QStringLiteral("12.5");
            r.remark = QStringLiteral("备注");
            r.yuan = true;
            db.addRecord(r.values());
        }
        db.commitTransaction();
    }
    QTemporaryDir dir;
    DataFolder folder;
    Shipped settings;
};

// A function-local static: the folder is filled on first use and shared by the rest of the file.
FilledFolder& filled() {
    static FilledFolder shared;
    return shared;
}

// range(0): 0 for a search that finds 20 records, 1 for one that finds all of them.
void BM_SearchField(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, filled().folder, filled().settings);
    const FieldSearch search =
        state.range(0) == 0
            ? FieldSearch{QStringLiteral("产品名称"), QStringLiteral("产品42abc"), true}
            : FieldSearch{QStringLiteral("零售价格"), QStringLiteral("12.5"), false};
    // kRecords / 5000 is 20, because each name occurs once in every 5,000 records.
    const int expected = state.range(0) == 0 ? kRecords / 5000 : kRecords;
    for (auto _ : state) {
        const auto rows = searchField(db, filled().folder, kProductPasswordShipped, search);
        // A missing result and a wrong count are reported the same way.
        if (!rows || rows->size() != size_t(expected)) {
            state.SkipWithError("wrong number of records found");
        }
    }
}
BENCHMARK(BM_SearchField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Sorting by name and reading every list row back, as the list is refilled after a sort.
void BM_SortAndReadRows(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, filled().folder, filled().settings);
    // The direction flips each iteration, so no sort meets the order the previous one left.
    bool ascending = true;
    for (auto _ : state) {
        if (!sortProductTable(db, filled().folder, filled().settings, QStringLiteral("产品名称"),
                              ascending)) {
            state.SkipWithError("sort failed");
        }
        int rows = 0;
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            benchmark::DoNotOptimize(recordRow(db));
            ++rows;
        }
        if (rows != kRecords) {
            state.SkipWithError("rows lost");
        }
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortAndReadRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Backup(benchmark::State& state) {
    QTemporaryDir target;
    for (auto _ : state) {
        // The fixed date gives the same archive path on every iteration.
        if (!zipFolder(filled().folder.path(), backupArchivePath(target.path(), QDate(2011, 3, 7)),
                       {}, nullptr)) {
            state.SkipWithError("backup failed");
        }
    }
    // Size of the archive left after the loop, added as a counter to the output.
    state.counters["archive_bytes"] =
        double(QFile(backupArchivePath(target.path(), QDate(2011, 3, 7))).size());
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Restore(benchmark::State& state) {
    QTemporaryDir work;
    const QString archive = backupArchivePath(work.path(), QDate(2011, 3, 7));
    // The archive is made once from the filled folder, before timing starts.
    zipFolder(filled().folder.path(), archive, {}, nullptr);
    const DataFolder target(work.filePath("data"));
    // The target is provisioned beforehand, so each restore lands on an existing data folder.
    provisionDataFolder(target, kProductPasswordShipped, nullptr);
    for (auto _ : state) {
        const RestoreResult result =
            restoreDataFolder(archive, target, kProductPasswordShipped, {});
        if (result.outcome != RestoreResult::Outcome::Restored) {
            state.SkipWithError("restore failed");
        }
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace cm
