/*
 * Builds the library list report as a PDF. runLibraryReport parses the options and turns them into
 * a ReportRequest through requestFrom, which refuses bad options before the product table is
 * opened. It then copies every record of the table into a RowListModel whose titles and widths
 * come from kLibraryColumns. That list goes through fillReportGrid and printReport. Column names
 * are checked against the list's titles, with 序号 added when --serial is set. A formula name may
 * not repeat a title, and a --stats name must be a column that is actually printed.
 */
#include "composer/cli/library_report_command.h"

#include <QFileInfo>

#include "composer/cli/cli_failure.h"
#include "composer/cli/command_line.h"
#include "composer/library/library_list_model.h"
#include "composer/library/product_store.h"
#include "composer/platform/drawing/printer_surface.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/ui/unattended_dialogs.h"
#include "composer/reports/grid/report_page_painter.h"
#include "composer/reports/report_builder.h"
#include "composer/reports/report_source.h"
#include "composer/reports/row_list_model.h"

namespace cm {

namespace {

const QString kDescription = QStringLiteral(
    "Print every record of the library list as a report into a PDF file. Column titles are the "
    "list's: 产品编号, 条码号码, 条码类型, 厂商识别代码, 产品名称, 产品产地, 等级, 数 量, "
    "进库日期, "
    "零售价格, 批发价格, 备注, 产品图片. Prices keep their sign (￥12.5, $3) and still add up.");

// Option names and value placeholders are Latin-1, but the help text is read as UTF-8 so help that
// contains Chinese column names shows correctly.
QCommandLineOption valueOption(const char* name, const char* help, const char* value) {
    return {QString::fromLatin1(name), QString::fromUtf8(help), QString::fromLatin1(value)};
}

// The same as valueOption for an option that takes no value.
QCommandLineOption flagOption(const char* name, const char* help) {
    return {QString::fromLatin1(name), QString::fromUtf8(help)};
}

// An integer option within its range, or the default when absent.
int bounded(const CommandLine& line, const char* name, int low, int high, int fallback) {
    // An absent option returns the fallback without checking it against the range. A present one
    // must parse as an int: "abc" fails toInt, and "--decimals 5" is outside -3..3, so both are
    // refused.
    const QString option = QString::fromLatin1(name);
    if (!line.isSet(option)) {
        return fallback;
    }
    bool ok = false;
    const int value = line.value(option).toInt(&ok);
    if (!ok || value < low || value > high) {
        refuse(QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"")
                   .arg(option)
                   .arg(low)
                   .arg(high)
                   .arg(line.value(option)));
    }
    return value;
}

// Titles keep the order of kLibraryColumns, so the index of a title is the column index that
// chosenColumns returns and that the widths in runLibraryReport line up with.
QStringList listTitles() {
    QStringList titles;
    // The library list's columns, without the blanks that pad some of its titles.
    for (const LibraryColumn& c : kLibraryColumns) {
        titles.append(QString::fromUtf16(c.title).trimmed());
    }
    return titles;
}

// Empty parts are kept: "a,,b" gives three items, the middle one empty, and an empty text gives
// one empty item. Callers then refuse that empty item as an unknown name.
QStringList commaList(const QString& text) {
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(','))) {
        items.append(item.trimmed());
    }
    return items;
}

// Without --columns every column is printed, in list order. Otherwise the named titles are printed
// in the order given; a title named twice is printed twice, since nothing removes duplicates.
std::vector<int> chosenColumns(const CommandLine& line) {
    const QStringList titles = listTitles();
    std::vector<int> columns;
    if (!line.isSet(QStringLiteral("columns"))) {
        for (int c = 0; c < titles.size(); ++c) {
            columns.push_back(c);
        }
        return columns;
    }
    for (const QString& title : commaList(line.value(QStringLiteral("columns")))) {
        // indexOf gives -1 for a title that is not in the list, which is refused below. The match
        // is exact after trimming, so padded or misspelt titles fail.
        const int c = static_cast<int>(titles.indexOf(title));
        if (c < 0) {
            refuse(QStringLiteral("unknown column \"%1\"; the columns are %2")
                       .arg(title, titles.join(QStringLiteral(", "))));
        }
        columns.push_back(c);
    }
    return columns;
}

// Each spec is split at its first '=': "金额=[数 量]*[零售价格]" gives the name 金额 and the formula "[数
// 量]*[零售价格]". A spec without '=' or with a blank side is refused. Each accepted name joins names,
// so two --formula options with the same name are refused as well as a name that repeats a list
// title.
FormulaColumns formulaColumns(const QStringList& specs, const QStringList& taken) {
    FormulaColumns formulas;
    QStringList names = taken;
    for (const QString& spec : specs) {
        const qsizetype equals = spec.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QString() : spec.left(equals).trimmed();
        const QString formula = equals < 0 ? QString() : spec.mid(equals + 1);
        if (name.isEmpty() || formula.trimmed().isEmpty()) {
            refuse(QStringLiteral("--formula \"%1\" must be NAME=FORMULA").arg(spec));
        }
        if (!checkFormula(formula)) {
            refuse(QStringLiteral("--formula \"%1\": not a formula of + - * / ( ) over numbers "
                                  "and [column] references")
                       .arg(spec));
        }
        if (names.contains(name)) {
            refuse(QStringLiteral("--formula \"%1\": a column named %2 exists").arg(spec, name));
        }
        names.append(name);
        formulas.push_back({name, formula});
    }
    return formulas;
}

// The order of checks decides which error is reported first: columns, then formulas, then totals
// or stats, then the numeric and text options.
ReportRequest requestFrom(const CommandLine& line) {
    ReportRequest r;
    r.columns = chosenColumns(line);
    r.serial = line.isSet(QStringLiteral("serial"));
    QStringList titles = listTitles();
    if (r.serial) {
        titles.prepend(QStringLiteral("序号"));
    }
    // The taken names are all the list titles, not just the chosen columns, so a formula may not
    // reuse the name of a column that is not printed.
    r.formulaColumns = formulaColumns(line.values(QStringLiteral("formula")), titles);
    // --totals and --stats are refused together.
    line.refuseTogether({QStringLiteral("totals"), QStringLiteral("stats")});
    if (line.isSet(QStringLiteral("totals"))) {
        r.totals = TotalsMode::Totals;
    } else if (line.isSet(QStringLiteral("stats"))) {
        r.totals = TotalsMode::Statistics;
        // printed follows the report's column order: the serial column, then the chosen columns,
        // then the formula columns. Each --stats name must appear in it.
        QStringList printed;
        if (r.serial) {
            printed.append(QStringLiteral("序号"));
        }
        for (int c : r.columns) {
            printed.append(listTitles()[c]);
        }
        for (const FormulaColumn& f : r.formulaColumns) {
            printed.append(f.name);
        }
        for (const QString& name : commaList(line.value(QStringLiteral("stats")))) {
            if (!printed.contains(name)) {
                refuse(QStringLiteral("--stats: \"%1\" is not a printed column").arg(name));
            }
            r.statisticsNames.append(name);
        }
    }
    // Both decimals settings allow -3 to 3 and default to 2. The single --thousands flag sets
    // grouping for both the sums and the computed columns.
    r.statisticsDecimals = bounded(line, "decimals", -3, 3, 2);
    r.formulaDecimals = bounded(line, "formula-decimals", -3, 3, 2);
    r.statisticsThousands = r.formulaThousands = line.isSet(QStringLiteral("thousands"));
    r.title = line.value(QStringLiteral("title"));
    r.headerParts = reportLineParts(line.value(QStringLiteral("header")));
    r.footerParts = reportLineParts(line.value(QStringLiteral("footer")));
    // reportLineParts splits "A|B|C". A fourth part, as in "A|B|C|D", is refused.
    if (r.headerParts.size() > 3 || r.footerParts.size() > 3) {
        refuse(QStringLiteral("--header and --footer take at most three parts \"A|B|C\""));
    }
    r.remark = line.value(QStringLiteral("remark"));
    // Paper 0 and rows-per-page 0 are the defaults, the printer's paper and as many rows as fit.
    // The default for lines is 1, the full grid.
    r.paper = bounded(line, "paper", 0, 8, 0);
    r.landscape = line.isSet(QStringLiteral("landscape"));
    r.rowsPerPage = bounded(line, "rows-per-page", 0, 100000, 0);
    r.lineStyle = bounded(line, "lines", 0, 4, 1);
    r.centre = line.isSet(QStringLiteral("centre"));
    return r;
}

}  // namespace

// The steps are: parse, check the output name, build the request, open the table, copy the
// records, close the table, build the grid, then print. Any refusal before the table opens leaves
// the data folder untouched.
int runLibraryReport(const DataFolder& folder, const QStringList& arguments, CliContext& context) {
    CommandLine line(QStringLiteral("library [--data DIR] report"),
                     QStringLiteral("-o FILE.pdf [options]"), kDescription);
    line.addOptions({
        outputOption(QStringLiteral("FILE.pdf")),
        valueOption("columns", "Print these columns, in this order (default: all).", "T1,T2,…"),
        flagOption("serial", "Add the serial-number column 序号."),
        valueOption("formula",
                    "Add a computed column, e.g. 金额=[数 量]*[零售价格]; may be repeated.",
                    "NAME=FORMULA"),
        flagOption("totals", "End with a row that counts the records."),
        valueOption("stats", "End with a row of sums of these columns.", "T1,…"),
        valueOption("decimals", "Decimals of the sums, -3 to 3 (default 2).", "N"),
        valueOption("formula-decimals", "Decimals of computed columns, -3 to 3 (default 2).", "N"),
        flagOption("thousands", "Separate thousands with \",\"."),
        valueOption("title", "Report title.", "TEXT"),
        valueOption("header", "Header parts, left|centre|right.", "A|B|C"),
        valueOption("footer", "Footer parts, after every page's rows.", "A|B"),
        valueOption("remark", "Remark below the table.", "TEXT"),
        valueOption("paper",
                    "0 printer default, 1 A3, 2 A4, 3 A5, 4 B4, 5 B5, 6 四开, 7 十六开, "
                    "8 三十二开.",
                    "0-8"),
        flagOption("landscape", "Landscape pages."),
        valueOption("rows-per-page", "Rows on each page (default: as many as fit).", "N"),
        valueOption("lines", "0 none, 1 full grid, 2 frame, 3 horizontal, 4 vertical rules.",
                    "0-4"),
        flagOption("centre", "Centre the table on the page."),
    });
    // When parse returns false the command ends with kExitOk rather than an error.
    if (!line.parse(arguments, context, 0)) {
        return kExitOk;
    }
    const QString output = line.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        refuse(QStringLiteral("-o FILE.pdf is required"));
    }
    const ReportRequest request = requestFrom(line);

    // A missing table is refused as a usage error. A table that exists but will not open is a
    // failure and reports the database's last error.
    if (!QFileInfo::exists(folder.productTable())) {
        refuse("no product table in " + folder.path());
    }
    RecordDatabase db;
    if (!openProductTable(db, folder, context.settings)) {
        fail("cannot open the product table: " + db.lastError());
    }
    // The widths come from the same kLibraryColumns, in the same order as listTitles.
    std::vector<int> widths;
    for (const LibraryColumn& c : kLibraryColumns) {
        widths.push_back(c.width);
    }
    RowListModel list(listTitles(), widths);
    // Every record is copied from firstRecord through skipRecord until skipRecord returns false.
    // An empty table gives an empty list.
    list.reserve(static_cast<std::size_t>(db.recordCount()));
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        list.appendRow(recordRow(db));
    }
    // The rows are already copied, so the tables are closed before the report is built.
    db.closeAllTables();

    // Any dialog the builder raises is answered Ok without waiting for a user. If the grid is not
    // built, the last message shown becomes the failure text.
    UnattendedDialogs dialogs(MessageAnswer::Ok);
    ReportGrid grid;
    if (fillReportGrid(ReportSource(list), request, grid, dialogs) != BuildOutcome::Built) {
        fail(dialogs.lastMessage());
    }
    if (grid.printSettings().scale == kFitWidth) {
        // This goes to err, so out still carries only the one summary line.
        context.err << "note: the table is wider than the paper and is scaled to its width\n";
    }
    // The PDF is written aside and put in place only when every page is in it.
    PrinterSurface pdf(output);
    // printReport sets pages to the number of pages written.
    int pages = 0;
    if (!printReport(grid, pdf, &pages)) {
        fail("cannot write " + output);
    }
    context.out << "wrote " << pages << " pages, " << list.rowCount() << " records, to " << output
                << "\n";
    return kExitOk;
}

}  // namespace cm
