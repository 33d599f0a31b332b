/*
 * Lays labels out on sheets and sends them to a PDF file or the default printer. runSheetCommand
 * checks the output choice, reads the codes with sheetCodes, and builds the layout and decorations
 * from the sheet options. It then composes the symbol once from the first code, which fixes the
 * label size that every label uses. The composed result is snapshotted into a PrintJob. For a code
 * list, the job's codes are replaced by the whole list, and the label count becomes the number of
 * codes. printSheets then hands the job to printPages.
 */
#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/cli/picture_file.h"
#include "composer/cli/sheet_options.h"
#include "composer/cli/symbol_composer.h"
#include "composer/cli/symbol_options.h"
#include "composer/platform/drawing/image_surface.h"
#include "composer/printing/page_printing.h"

namespace cm {

namespace {

const QString kCodeName = QStringLiteral("code");
const QString kCodesName = QStringLiteral("codes");
const QString kOutputName = QStringLiteral("output");
const QString kPrintName = QStringLiteral("print");

// The codes and the single kind they are all completed as.
struct SheetCodes {
    BarcodeKind kind = BarcodeKind::Ean13;
    QStringList codes;
    bool list = false;  // from a file: every label bears its own code, as a batch print does
};

// Exactly one of --code and --codes is accepted. The kind is read from the first code only, and
// completeCodesArgument then checks or completes every code as that kind.
SheetCodes sheetCodes(const CommandLine& line) {
    line.refuseTogether({kCodeName, kCodesName});
    SheetCodes sheet;
    if (line.isSet(kCodeName)) {
        sheet.codes = {line.value(kCodeName)};
    } else if (line.isSet(kCodesName)) {
        sheet.codes = codeListArgument(line.value(kCodesName));
        sheet.list = true;
    } else {
        refuse(QStringLiteral("--code CODE or --codes FILE is required"));
    }
    // Like the batch tab, the first code names the kind; a sheet holds one kind only.
    sheet.kind = kindOfCodeArgument(sheet.codes.front());
    completeCodesArgument(sheet.kind, sheet.codes);
    return sheet;
}

// A job with two or more codes prints one label per code, and --count is refused. Otherwise the
// count is --count, or 1 when it is absent.
int labelCount(const CommandLine& line, const PrintJob& job) {
    const std::optional<int> asked = labelCountFromOptions(line);
    if (job.codes.size() >= 2) {
        if (asked) {
            refuse(
                QStringLiteral("--count is for a single code; a list prints one label per "
                               "code"));
        }
        return static_cast<int>(job.codes.size());
    }
    return asked.value_or(1);
}

// One pixel of the preview page, which the window draws at its logical resolution.
int previewPixelUnits() {
    // A 1 x 1 image at the screen's logical dpi is used only to convert one pixel into units.
    const ImageSurface page(1, 1, screenLogicalDpi());
    return static_cast<int>(page.pixelsToUnits(1, LengthAxis::Horizontal));
}

PrintOutcome printSheets(PrintTarget* target, const PrintJob& job, SheetLayout& layout,
                         const Decorations& decorations) {
    PrintRequest request;
    request.decorations = decorations;
    request.pixelUnits = previewPixelUnits();
    SilentPrintProgress progress;
    return printPages(target, job, layout, request, progress);
}

}  // namespace

// The label size comes from composing the first code. Options that change the symbol therefore
// change the label size and how many labels fit on a sheet.
int runSheetCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("sheet");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name, QStringLiteral("(--code CODE | --codes FILE) (-o FILE.pdf | --print) [options]"),
            QStringLiteral(
                "Lays labels out on sheets exactly as the label print window does and writes "
                "them to a PDF file or sends them to the default printer.\nThe label is the "
                "symbol as the main window composes it with the symbol options. --code prints "
                "--count labels of one complete code; --codes prints one label per code of a "
                "code list file (read as the batch tab reads it)."));
        line.addOptions({
            {kCodeName, QStringLiteral("One complete code."), QStringLiteral("CODE")},
            {kCodesName, QStringLiteral("A code list file."), QStringLiteral("FILE")},
            {kPrintName, QStringLiteral("Send the sheets to the default printer.")},
        });
        line.addOption(outputOption(QStringLiteral("FILE.pdf")));
        addSymbolOptions(line);
        addSheetOptions(line);
        if (!line.parse(arguments, context, 0)) {
            return kExitOk;
        }
        // -o and --print are refused together.
        line.refuseTogether({kOutputName, kPrintName});
        if (!line.isSet(kOutputName) && !line.isSet(kPrintName)) {
            refuse(QStringLiteral("-o FILE.pdf or --print is required"));
        }
        // pictureFormatOfPath already refuses anything other than .bmp, .png or .pdf. This check
        // also refuses .bmp and .png.
        if (line.isSet(kOutputName) &&
            pictureFormatOfPath(line.value(kOutputName)) != PictureFormat::Pdf) {
            refuse(QStringLiteral("%1 does not end in .pdf").arg(line.value(kOutputName)));
        }
        const SheetCodes sheet = sheetCodes(line);
        SheetLayout layout = sheetLayoutFromOptions(line);
        const Decorations decorations = decorationsFromOptions(line);

        // The fonts are prepared before composing, so the symbol's text is measured with them.
        prepareFonts(context.runFolder);
        const SymbolStyle style =
            symbolStyleFromOptions(line, sheet.kind, sheet.codes.front().chopped(1));
        // A dpi given as an option wins; otherwise the print dpi from the settings is used.
        SymbolComposer composer(dpiFromOptions(line).value_or(printDpiSetting(context.settings)));
        PrintJob job;
        snapshotPrintJob(job, composer.compose(style), style);
        // For a --codes list, the job's codes are replaced with the whole list. For --code, the
        // codes stay as snapshotPrintJob set them.
        if (sheet.list) {
            job.codes = sheet.codes;
        }
        layout.labelWidthMm = job.labelWidthMm;
        layout.labelHeightMm = job.labelHeightMm;
        layout.labelCount = labelCount(line, job);
        // A capacity below 1 means not even one label fits, for example a label wider than the
        // paper once the margins are taken off, so the command is refused before anything is
        // printed.
        if (computeCapacity(layout) < 1) {
            refuse(QStringLiteral("a label of %1 x %2 mm does not fit on the paper")
                       .arg(double(job.labelWidthMm))
                       .arg(double(job.labelHeightMm)));
        }

        if (line.isSet(kPrintName)) {
            const std::unique_ptr<PrintTarget> printer = defaultPrinterFactory()();
            // For the printer only a started job is required. For a PDF the job must have
            // finished, or the file is reported as not written.
            if (!printSheets(printer.get(), job, layout, decorations).started) {
                fail(QStringLiteral("no print job could start on the default printer"));
            }
        } else {
            const QString path = line.value(kOutputName);
            const std::unique_ptr<PrintTarget> pdf = pdfFileTarget(path);
            if (!printSheets(pdf.get(), job, layout, decorations).finished) {
                fail(QStringLiteral("cannot write %1").arg(path));
            }
        }
        // The capacity status of the layout is the only line printed to out.
        context.out << capacityStatus(layout) << "\n";
        return kExitOk;
    });
}

}  // namespace cm
