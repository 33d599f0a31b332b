// The product store with 100,000 records: reading in order, index look-ups, copying with a
// condition, sorting and importing; the library window opening on them, and a batch of 100,000
// codes added to it.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <random>

#include "composer/batch/code_list.h"
#include "composer/library/batch_records.h"
#include "composer/library/composer_port.h"
#include "composer/library/library_list_model.h"
#include "composer/library/library_window.h"
#include "composer/library/product_csv.h"
#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/unattended_dialogs.h"
#include "tests/support/quiet_services.h"

namespace cm {
namespace {

// Size of the shared library, of the imported CSV and of each batch; every row-count check below
// compares against it.
constexpr int kRecords = 100000;

// Each read returns the caller's fallback and each write is dropped, so every open sees default
// settings whatever an earlier benchmark did.
class ShippedSettings final : public SettingsStore {
public:
    QVariant value(const QString&, const QVariant& fallback) const override { return fallback; }
    void setValue(const QString&, const QVariant&) override {}
};

// Codes are spaced by seven: code(0) is 6900000000000 and code(3) is 6900000000021. i * 7 stays
// within int, since 99,999 * 7 is 699,993.
QString code(int i) { return QString::number(6900000000000LL + i * 7); }

// Builds a header line, then one CRLF-ended row per record, as UTF-8 bytes.
QByteArray csvOf(int records) {
    QByteArray text =
        "产品编号,条码号码,条码类型,厂商识别代码,产品名称,产品产地,等级,数量,进库日期,零售价格,"
        "批发价格,备注,产品图片,人民币\r\n";
    // A fixed seed makes the random names the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < records; ++i) {
        // arg fills the lowest placeholder first, and %2 appears twice, so the code also names the
        // picture: row 3 gives 6900000000021 and 6900000000021.jpg. %4, %5 and %6 cycle with i.
        text += QStringLiteral(
                    "P%1,%2,EAN-13,690123,产品%3,产地%4,一级,%5,2011年3月%6日,12.5,10,"
                    "备注,%2.jpg,true\r\n")
                    .arg(i)
                    .arg(code(i))
                    .arg(random() % 5000)
                    .arg(i % 10)
                    .arg(i % 97)
                    .arg(1 + i % 28)
                    .toUtf8();
    }
    return text;
}

// One filled data folder shared by the benchmarks that only read it.
struct Library {
    // folder is built from dir in the initializer list; this works only because dir is declared
    // above folder, and members are constructed in declaration order.
    Library() : folder(dir.filePath("data")) {
        provisionDataFolder(folder, kProductPasswordShipped, nullptr);
        QByteArray text = csvOf(kRecords);
        // QBuffer reads text in place, so text must outlive csv; both are locals of this
        // constructor.
        QBuffer csv(&text);
        csv.open(QIODevice::ReadOnly);
        RecordDatabase db;
        // The table is opened on a database local to the constructor, and the import goes through
        // it; each benchmark later opens its own database on the same folder.
        openProductTable(db, folder, settings);
        importProducts(db, csv);
    }
    QTemporaryDir dir;
    DataFolder folder;
    ShippedSettings settings;
};

// A function-local static is built on the first call and reused by every benchmark after it, so
// the 100,000-record import is done once per process.
Library& library() {
    static Library shared;
    return shared;
}

// Checking the file, verifying the password hash and listing the record numbers.
void BM_OpenProductTable(benchmark::State& state) {
    // Forces the shared library to be built before the loop starts, so the import is not timed.
    library();
    for (auto _ : state) {
        RecordDatabase db;
        if (!openProductTable(db, library().folder, library().settings)) {
            state.SkipWithError("open failed");
        }
    }
}
BENCHMARK(BM_OpenProductTable)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadEveryRecordInOrder(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, library().folder, library().settings);
    for (auto _ : state) {
        int rows = 0;
        // The walk ends when firstRecord or skipRecord returns false; counting the rows checks
        // that it reached all kRecords.
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            benchmark::DoNotOptimize(recordRow(db));
            ++rows;
        }
        if (rows != kRecords) {
            state.SkipWithError("not every record was read");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadEveryRecordInOrder)->Unit(benchmark::kMillisecond);

void BM_FindByIndex(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, library().folder, library().settings);
    // Look-ups go through the code index. Each one asks for a code that the import stored, so each
    // one should be found.
    db.setCurrentIndex(kCodeIndexName);
    std::mt19937 random(11);
    for (auto _ : state) {
        // random() % kRecords gives 0 to 99,999, and code() turns it into one of the imported
        // codes.
        if (!db.findByIndex(code(int(random() % kRecords)))) {
            state.SkipWithError("a stored code was not found");
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByIndex)->Unit(benchmark::kMicrosecond);

void BM_CopyWithCondition(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, library().folder, library().settings);
    // Origin is 产地 followed by i % 10, so 产地3 matches one record in ten: 10,000 of the 100,000.
    const RecordCondition condition{
        {{QStringLiteral("产品产地"), FieldTest::Op::Equal, QStringLiteral("产地3"), false}}};
    for (auto _ : state) {
        // Rewinds to the first record before each copy, so every copy starts from the same
        // position.
        db.firstRecord();
        if (!db.copyRecords(library().folder.searchTable(), condition)) {
            state.SkipWithError("copy failed");
        }
    }
    // The copy target lies inside the shared folder, so it is removed after the last iteration.
    QFile::remove(library().folder.searchTable());
}
BENCHMARK(BM_CopyWithCondition)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortByName(benchmark::State& state) {
    RecordDatabase db;
    openProductTable(db, library().folder, library().settings);
    for (auto _ : state) {
        if (!db.sortTable(library().folder.sortTable(), QStringLiteral("产品名称"), false)) {
            state.SkipWithError("sort failed");
        }
    }
    // The sorted table also lies in the shared folder and is removed once the loop ends.
    QFile::remove(library().folder.sortTable());
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportIntoEmptyTable(benchmark::State& state) {
    const QByteArray text = csvOf(kRecords);
    ShippedSettings settings;
    for (auto _ : state) {
        // Provisioning, opening and buffering happen with timing paused, so only importProducts is
        // measured.
        state.PauseTiming();
        QTemporaryDir dir;
        const DataFolder folder(dir.filePath("data"));
        provisionDataFolder(folder, kProductPasswordShipped, nullptr);
        RecordDatabase db;
        openProductTable(db, folder, settings);
        // A mutable copy is needed because QBuffer takes a non-const QByteArray pointer; text
        // stays unchanged for the next iteration.
        QByteArray copy = text;
        QBuffer csv(&copy);
        csv.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        const ProductImport report = importProducts(db, csv);
        // The table starts empty and each CSV row carries a distinct code, so added must equal
        // kRecords.
        if (report.added != kRecords) {
            state.SkipWithError("not every record was imported");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ImportIntoEmptyTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the library window needs of the main window and the system, without a user.
class QuietComposer final : public ComposerPort {
public:
    // Hands the library window a plain widget in place of the main window.
    QWidget* composerWindow() override { return &window; }
    QString typedDigits() const override { return {}; }
    QString composedCode() const override { return {}; }
    // The composed-code queries return empty or false and the print calls do nothing, so no step
    // of the window reaches a real composer.
    bool composedCodeComplete() const override { return false; }
    BarcodeKind composedKind() const override { return BarcodeKind::Ean13; }
    CodeList& batchList() override { return list; }
    void printCode(BarcodeKind, const QString&, QWidget*) override {}
    void closePrintWindow() override {}
    // window and list are public so a benchmark can fill list directly before the window reads it
    // through batchList().
    QWidget window;
    CodeList list;
};

// services is initialised from the members declared above it, which are already constructed at
// that point because of declaration order.
struct WindowPorts {
    explicit WindowPorts(const QString& runFolder)
        : services{dialogs, clock, settings, launcher, printers, runFolder} {}
    UnattendedDialogs dialogs;
    SystemClock clock;
    ShippedSettings settings;
    NoLauncher launcher;
    NoPrinters printers;
    Services services;
    QuietComposer composer;
    RecordDatabase db;
};

// From the window's creation to its list holding every record, the progress window closed.
void BM_OpenLibraryWindow(benchmark::State& state) {
    // The run folder is the parent of the data folder, which is the temporary directory the shared
    // library was provisioned in.
    const QString runFolder = QFileInfo(library().folder.path()).path();
    WindowPorts ports(runFolder);
    for (auto _ : state) {
        // A new window is made each iteration; openLibrary must succeed and its list must hold
        // every record, or the run is flagged.
        auto window = std::make_unique<LibraryWindow>(ports.services, ports.db, ports.composer);
        if (!window->openLibrary() || window->listModel().rowCount() != kRecords) {
            state.SkipWithError("the list does not hold every record");
        }
        // Closing and destroying the window happen with timing paused, so teardown is left out of
        // the figure.
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_OpenLibraryWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

QStringList batchCodes() {
    QStringList codes;
    for (int i = 0; i < kRecords; ++i) {
        codes << code(i);
    }
    return codes;
}

// A checked batch of 100,000 codes into an empty library by the open window, list rows
// included: one transaction.
void BM_AddBatchThroughTheWindow(benchmark::State& state) {
    const QStringList codes = batchCodes();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        // Each iteration gets a fresh, empty data folder in its own temporary directory, so the
        // batch never meets codes from an earlier iteration.
        provisionDataFolder(DataFolder::ofRunFolder(dir.path()), kProductPasswordShipped, nullptr);
        WindowPorts ports(dir.path());
        // The batch is loaded into the composer's list during setup, with timing still paused.
        ports.composer.list.replaceAll(codes, QStringLiteral("EAN-13"));
        LibraryWindow window(ports.services, ports.db, ports.composer);
        window.openLibrary();
        state.ResumeTiming();
        // Only this call is timed; the row count is checked afterwards with timing paused again.
        window.addBatchRows(ports.composer.list);
        state.PauseTiming();
        if (window.listModel().rowCount() != kRecords) {
            state.SkipWithError("not every code was added");
        }
        // Timing resumes at the end of the body, so destroying window, ports and dir at the
        // closing brace falls inside the timed span.
        window.close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_AddBatchThroughTheWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The duplicate scan before the login: every code of the batch looked up in a library of
// 100,000 records that holds none of them.
void BM_ScanBatchForStoredCodes(benchmark::State& state) {
    QStringList codes;
    for (int i = 0; i < kRecords; ++i) {
        // These codes start at 6800000000000 and end at 6800000699993, below every stored code, so
        // none of them is in the library and stored must stay 0.
        codes << QString::number(6800000000000LL + i * 7);
    }
    CodeList list;
    RecordDatabase db;
    openProductTable(db, library().folder, library().settings);
    db.setCurrentIndex(kCodeIndexName);
    for (auto _ : state) {
        // The list is refilled each iteration, so every scan starts from the same rows; the refill
        // is timed together with the scan.
        list.replaceAll(codes, QStringLiteral("EAN-13"));
        if (uncheckStoredCodes(db, list).stored != 0) {
            state.SkipWithError("a new code was found");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ScanBatchForStoredCodes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace cm
