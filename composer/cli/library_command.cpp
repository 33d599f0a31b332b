/*
 * Implements the library subcommand. It scans the arguments for --help, --data DIR and action
 * words, then dispatches to a table of actions that each take zero or one argument, while report
 * gets the rest of the line for its own parser. The data folder defaults to
 * DataFolder::ofRunFolder of the run folder. count, export and import open the product table
 * through openTable first, while init, backup and restore work on the folder itself.
 */
#include "composer/cli/library_command.h"

#include <QFile>
#include <QFileInfo>

#include "composer/cli/cli_failure.h"
#include "composer/cli/library_backup_command.h"
#include "composer/cli/library_report_command.h"
#include "composer/library/product_csv.h"
#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"

namespace cm {

namespace {

constexpr char kUsage[] =
    "usage: codemaker-cli library [--data DIR] ACTION\n"
    "\n"
    "DIR is the data folder; by default the folder \"data\" beside the program.\n"
    "actions:\n"
    "  count             print the number of records\n"
    "  export FILE.csv   write every record in storage order (UTF-8, header of field names)\n"
    "  import FILE.csv   add the records of the file in one transaction; rows whose code is\n"
    "                    stored or repeated are skipped; a malformed file adds nothing\n"
    "  init              create what is missing of the data folder (empty product table,\n"
    "                    code index, picture folder)\n"
    "  backup DIR        write the data folder to DIR/<year><month><day>.Ebak (ZIP)\n"
    "  restore FILE.Ebak bring the data folder back from a backup; a damaged or foreign\n"
    "                    archive changes nothing (exit 2)\n"
    "  report -o FILE.pdf [options]\n"
    "                    print the library list as a report (report --help for the options)\n";

// One action: its name, the exact number of arguments that follow it, and the function that
// receives the data folder and those arguments.
struct Action {
    const char* name;
    int arguments;
    int (*run)(const DataFolder& folder, const QStringList& arguments, CliContext& context);
};

// Opens the product table or gives up saying why.
void openTable(RecordDatabase& db, const DataFolder& folder, CliContext& context) {
    // A missing table is bad input (exit 2); a table that exists but will not open is a failure
    // (exit 1) that carries the database's own error.
    if (!QFileInfo::exists(folder.productTable())) {
        refuse("no product table in " + folder.path());
    }
    if (!openProductTable(db, folder, context.settings)) {
        fail("cannot open the product table: " + db.lastError());
    }
}

int count(const DataFolder& folder, const QStringList&, CliContext& context) {
    RecordDatabase db;
    openTable(db, folder, context);
    context.out << db.recordCount() << "\n";
    return kExitOk;
}

int exportCsv(const DataFolder& folder, const QStringList& arguments, CliContext& context) {
    RecordDatabase db;
    openTable(db, folder, context);
    int written = 0;
    QString error;
    // written receives the record count for the summary line; on failure the error text goes into
    // the message.
    if (!exportProducts(db, arguments[0], &written, &error)) {
        fail("cannot write " + arguments[0] + ": " + error);
    }
    context.out << "exported " << written << " records to " << arguments[0] << "\n";
    return kExitOk;
}

int importCsv(const DataFolder& folder, const QStringList& arguments, CliContext& context) {
    // The CSV is opened before the table, so an unreadable file is refused without opening the
    // database.
    QFile csv(arguments[0]);
    if (!csv.open(QIODevice::ReadOnly)) {
        refuse("cannot read " + arguments[0] + ": " + csv.errorString());
    }
    RecordDatabase db;
    openTable(db, folder, context);
    const ProductImport report = importProducts(db, csv);
    // Malformed input is refused and a database failure is failed; in both cases the message says
    // nothing was imported.
    switch (report.result) {
        case ProductImport::Result::Malformed:
            refuse(arguments[0] + ": " + report.error + "; nothing imported");
        case ProductImport::Result::Failed:
            fail(arguments[0] + ": " + report.error + "; nothing imported");
        case ProductImport::Result::Imported:
            break;
    }
    // Each skipped row is reported on stderr, which keeps stdout to the one summary line.
    for (const QString& line : report.skipped) {
        context.err << "skipped " << line << "\n";
    }
    context.out << "imported " << report.added << " records, skipped " << report.skipped.size()
                << "\n";
    return kExitOk;
}

int init(const DataFolder& folder, const QStringList&, CliContext& context) {
    QString error;
    // The product table password comes from the settings, as it does for restore.
    if (!provisionDataFolder(folder, productTablePassword(context.settings), &error)) {
        fail(error);
    }
    return kExitOk;
}

constexpr Action kActions[] = {
    {"count", 0, count},
    {"export", 1, exportCsv},
    {"import", 1, importCsv},
    {"init", 0, init},
    {"backup", 1, backupLibrary},
    {"restore", 1, restoreLibrary},
};

}  // namespace

int runLibraryCommand(const QStringList& arguments, CliContext& context) {
    return runGuarded(QStringLiteral("library"), context, [&] {
        QString data = DataFolder::ofRunFolder(context.runFolder).path();
        QStringList rest;
        // Options may come before or after the action word; --help anywhere before report wins.
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
                context.out << kUsage;
                return kExitOk;
            }
            // The report takes options of its own: everything after its name is for it.
            if (a == QLatin1String("report") && rest.isEmpty()) {
                return runLibraryReport(DataFolder(data), arguments.mid(i + 1), context);
            }
            if (a == QLatin1String("--data")) {
                // The index moves past the folder name, so --data D does not add D as an action
                // word.
                if (++i == arguments.size()) {
                    refuse("--data needs a folder");
                }
                data = arguments[i];
            } else if (a.startsWith(QLatin1String("--"))) {
                refuse("unknown option " + a + "; try --help");
            } else {
                rest.append(a);
            }
        }
        if (rest.isEmpty()) {
            refuse("no action given; try --help");
        }
        for (const Action& action : kActions) {
            if (rest[0] == QLatin1String(action.name)) {
                // The count must match exactly: "library export" with no file, or "count" with an
                // extra word, is refused.
                if (rest.size() - 1 != action.arguments) {
                    refuse(rest[0] +
                           (action.arguments == 0 ? " takes no argument" : " takes one file name"));
                }
                return action.run(DataFolder(data), rest.mid(1), context);
            }
        }
        // Reached only when the first collected word matches no action name.
        refuse("unknown action " + rest[0] + "; try --help");
    });
}

}  // namespace cm
