/*
 * Provides the fixture for library tests: LibraryRig provisions the data folder of a temporary run
 * folder with the shipped product password and gathers scripted dialogs, a fixed clock, map
 * settings and the NoLauncher and NoPrinters objects into one Services object. seed, storedCount
 * and stored each open the product table through their own RecordDatabase, so they read and write
 * the files apart from any open LibraryWindow. openWindow builds a LibraryWindow over those
 * services and a FakeComposer, which records print requests and print-window closes instead of
 * acting on them.
 */
#pragma once
// A run folder with an installed data folder, scripted dialogs and a stand-in main window, for
// driving the library windows.

#include <QDate>
#include <QFile>
#include <QWidget>
#include <memory>
#include <vector>

#include "composer/batch/code_list.h"
#include "composer/library/composer_port.h"
#include "composer/library/library_host.h"
#include "composer/library/library_window.h"
#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "tests/support/map_settings.h"
#include "tests/support/quiet_services.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm::test {

class FixedDay final : public Clock {
public:
    // Pinned day, so stock dates and backup names in tests are predictable.
    QDate today() const override { return {2011, 3, 7}; }
};

// The main window as the library sees it.
class FakeComposer final : public ComposerPort {
public:
    // One printCode call, keeping the kind and the digits exactly as passed.
    struct Print {
        BarcodeKind kind;
        QString digits;
    };
    QWidget* composerWindow() override { return &window; }
    QString typedDigits() const override { return digits; }
    // The composed code is the typed digits followed by the check digit; composedCodeComplete is
    // true only once a check digit is set.
    QString composedCode() const override { return digits + checkDigit; }
    bool composedCodeComplete() const override { return !checkDigit.isEmpty(); }
    BarcodeKind composedKind() const override { return kind; }
    CodeList& batchList() override { return list; }
    // Records each request instead of printing; the parent widget argument is ignored.
    void printCode(BarcodeKind k, const QString& d, QWidget*) override { prints.push_back({k, d}); }
    // Counts closes, so tests can check whether closing the library also closes the print window.
    void closePrintWindow() override { ++printWindowCloses; }

    // Shown by the rig, so tests can observe it being minimized and restored.
    QWidget window;
    QString digits;
    QString checkDigit;
    BarcodeKind kind = BarcodeKind::Ean13;
    CodeList list;
    std::vector<Print> prints;
    int printWindowCloses = 0;
};

struct LibraryRig {
    // Provisioning runs before any window exists, so openWindow finds an installed product table.
    LibraryRig() {
        provisionDataFolder(folder, kProductPasswordShipped, nullptr);
        composer.window.show();
    }

    // Records straight into the product table, in order.
    void seed(const std::vector<ProductRecord>& records) {
        // A database local to this call; each record is added in the order given, after those
        // already stored.
        RecordDatabase db;
        openProductTable(db, folder, settings);
        for (const ProductRecord& r : records) {
            db.addRecord(r.values());
        }
    }
    int storedCount() {
        RecordDatabase db;
        // Returns -1 when the table cannot be opened, which tells a missing table apart from an
        // empty one.
        return openProductTable(db, folder, settings) ? db.recordCount() : -1;
    }
    // The stored records in table order.
    std::vector<ProductRecord> stored() {
        RecordDatabase db;
        std::vector<ProductRecord> records;
        openProductTable(db, folder, settings);
        // firstRecord and skipRecord return false once no record is left, so an empty table yields
        // an empty vector.
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            records.push_back(readProductRecord(db));
        }
        return records;
    }
    // Writes into data/pic of the run folder, the folder the library's picture checks read.
    void writePicture(const QString& name) { run.writeFile("data/pic/" + name, tinyPng()); }
    static QByteArray tinyPng();

    std::unique_ptr<LibraryWindow> openWindow() {
        // openLibrary's result is ignored, so tests that expect the open to fail build the window
        // themselves.
        auto window = std::make_unique<LibraryWindow>(services, db, composer);
        window->openLibrary();
        return window;
    }
    QStringList messageTexts() const {
        QStringList texts;
        // Keeps only the text of each message, in the order shown, so it can be compared with a
        // string list.
        for (const auto& m : dialogs.messages()) {
            texts << m.text;
        }
        return texts;
    }

    // Members are built in declaration order: run must come before folder, and dialogs, clock,
    // settings, launcher and printers before services, which refers to all of them.
    TempRunFolder run;
    DataFolder folder = DataFolder::ofRunFolder(run.path());
    ScriptedDialogs dialogs;
    FixedDay clock;
    MapSettings settings;
    NoLauncher launcher;
    NoPrinters printers;
    Services services{dialogs, clock, settings, launcher, printers, run.path()};
    FakeComposer composer;
    RecordDatabase db;
};

// Fills a record with fixed defaults: the number is P- plus the code, so 6901234567892 gets
// P-6901234567892, with kind EAN-13, a fixed stock date, retail price 12.5 and the yuan flag set.
inline ProductRecord product(const QString& code, const QString& name = {},
                             const QString& picture = {}) {
    ProductRecord r;
    r.number = "P-" + code;
    r.code = code;
    r.kind = "EAN-13";
    r.name = name;
    r.stockDate = "2010年12月1日";
    r.retailPrice = "12.5";
    r.picture = picture;
    r.yuan = true;
    return r;
}

}  // namespace cm::test
