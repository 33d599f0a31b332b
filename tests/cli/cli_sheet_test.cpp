// sheet lays labels out as the label print window does: the same capacity, the same pages, the
// same drawing on the page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_list_file.h"
#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/surface.h"
#include "composer/printing/page_printing.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/cli/cli_binary.h"
#include "tests/cli/panel_job.h"
#include "tests/support/pdf_info.h"

namespace cm {
namespace {

// Builds the style of a complete code. The kind is looked up from the code's length alone and
// dereferenced unchecked, so the length must belong to a kind. The last character is the check
// digit and the rest are the digits: "6901234567892" gives digits "690123456789" and check digit
// "2".
SymbolStyle styleOfCode(const QString& code) {
    SymbolStyle style;
    style.kind = *kindOfCodeLength(static_cast<std::size_t>(code.size()));
    style.digits = code.chopped(1);
    style.checkDigit = code.right(1);
    return style;
}

// Each test gets a fresh CliBinary folder in which codes.txt holds the 75 codes of an ascending
// EAN-13 run from 690123400000, one per line; the cases that pass --codes codes.txt read that
// file.
class CliSheetTest : public ::testing::Test {
protected:
    // Program fonts are registered once for the whole suite, before any expected pages are drawn
    // in this process.
    static void SetUpTestSuite() { registerProgramFonts(); }
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(CliBinary::program())) << "build codemaker-cli first";
        ASSERT_TRUE(cli.isValid());
        ASSERT_TRUE(writeCodeListFile(cli.path("codes.txt"), listCodes, Separator::LineBreak));
    }
    CliBinary cli;
    const QStringList listCodes =
        generateRun(BarcodeKind::Ean13, "690123400000", 75, RunMode::Ascending).codes;
};

// One layout case holds the command-line options, the code they name (or nullptr for the list),
// the label count the layout should carry, and adjust. Adjust sets on a default style and layout
// what the options ask for, so both paths start from the same values.
struct SheetCase {
    const char* name;
    QStringList arguments;
    const char* code;  // nullptr: the list
    int count;
    void (*adjust)(SymbolStyle&, SheetLayout&);
};

const SheetCase kSheets[] = {
    {"one code, 120 labels on A4",
     {"--code", "6901234567892", "--count", "120"},
     "6901234567892",
     120,
     [](SymbolStyle&, SheetLayout&) {}},
    {"landscape with gaps and margins",
     {"--code", "6901234567892", "--count", "120", "--landscape", "--gaps", "1,0.5", "--margins",
      "3,2.5", "--border"},
     "6901234567892",
     120,
     [](SymbolStyle&, SheetLayout& l) {
         l.landscape = true;
         l.horizontalGap = 1;
         l.verticalGap = 0.5f;
         l.topMargin = 3;
         l.leftMargin = 2.5f;
         l.border = true;
     }},
    {"the list from slot 30, by columns",
     {"--codes", "codes.txt", "--start", "30", "--vertical"},
     nullptr,
     75,
     [](SymbolStyle&, SheetLayout& l) {
         l.startPosition = 30;
         l.verticalOrder = true;
     }},
    {"UPC-E large on A5, mirrored",
     {"--code", "1234565", "--count", "10", "--paper", "a5", "--mirror", "--magnification", "2",
      "--crop-points"},
     "1234565",
     10,
     [](SymbolStyle& s, SheetLayout& l) {
         s.magnificationIndex = 13;
         l.paperKind = 5;
         l.paperWidthTenths = 1480;
         l.paperHeightTenths = 2100;
         l.mirror = true;
         l.cropPoints = true;
     }},
    {"paper of its own size with texts",
     {"--code", "69012341", "--count", "7", "--paper-size", "100x150", "--crop-lines", "--top",
      "标签"},
     "69012341",
     7,
     [](SymbolStyle& s, SheetLayout& l) {
         s.topText = QStringLiteral("标签");
         l.paperKind = kCustomPaper;
         l.paperWidthTenths = 1000;
         l.paperHeightTenths = 1500;
         l.cropLines = true;
     }},
};

// For each case, the expected page count and capacity line come from the SheetLayout the print
// window uses, filled by adjust and given the job's label size. The CLI's stdout and PDF page
// count must match them, and the first and last pages of both PDFs are rendered and compared pixel
// for pixel.
TEST_F(CliSheetTest, PagesAndDrawingAreThePrintWindows) {
    for (const SheetCase& c : kSheets) {
        // A single code passes an empty list to panelJob. Without --code the job takes all 75 list
        // codes, and the style is built from the first of them.
        const QStringList codes = c.code ? QStringList{} : listCodes;
        SymbolStyle style = styleOfCode(c.code ? QString::fromLatin1(c.code) : codes.front());
        SheetLayout layout;
        c.adjust(style, layout);
        const PrintJob job = panelJob(style, codes);
        // Label size comes from the job, not the case, so capacity follows the symbol's
        // magnification and texts; the label count comes from the case, 75 for the list case,
        // which is the list's length.
        layout.labelWidthMm = job.labelWidthMm;
        layout.labelHeightMm = job.labelHeightMm;
        layout.labelCount = c.count;
        const int pages = computeCapacity(layout);
        ASSERT_GT(pages, 0) << c.name;

        const CliRun run = cli.run(QStringList{"sheet", "-o", "sheet.pdf"} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.toStdString();
        // Stdout must carry only the capacity status line and one newline.
        EXPECT_EQ(QString::fromUtf8(run.out), capacityStatus(layout) + "\n") << c.name;
        const std::optional<PdfInfo> info = readPdfInfo(cli.path("sheet.pdf"));
        ASSERT_TRUE(info.has_value()) << c.name;
        EXPECT_EQ(info->pages, pages) << c.name;

        // The window's printer path into a PDF of our own, page for page.
        PrintRequest request;
        request.decorations = {layout.border, layout.cropLines, layout.cropPoints};
        // The pixel unit is the number of layout units in one pixel at the window's logical
        // resolution, measured on a 1×1 image surface and truncated to int.
        request.pixelUnits = static_cast<int>(
            ImageSurface(1, 1, windowLogicalDpi()).pixelsToUnits(1, LengthAxis::Horizontal));
        SilentPrintProgress progress;
        {
            // The target lives only in this scope, so it is destroyed before window.pdf is
            // rendered back.
            const std::unique_ptr<PrintTarget> target = pdfFileTarget(cli.path("window.pdf"));
            ASSERT_TRUE(printPages(target.get(), job, layout, request, progress).started);
        }
        // Only the first and last pages are compared; when there is one page, page 1 is compared
        // twice.
        for (int page : {1, pages}) {
            const QImage expected = renderPdfPage(cli.path("window.pdf"), page, 100);
            ASSERT_FALSE(expected.isNull()) << c.name;
            EXPECT_EQ(renderPdfPage(cli.path("sheet.pdf"), page, 100), expected)
                << c.name << ", page " << page;
        }
    }
}

// Each argument set must end with exit code 2 and exactly one line on stderr, and after all of
// them no PDF may be left in the folder.
TEST_F(CliSheetTest, RefusalsLeaveNoPdf) {
    const QStringList refusals[] = {
        {"--codes", "codes.txt", "--count", "5"},
        {"--code", "6901234567892", "--paper-size", "20x200"},
        {"--code", "6901234567892", "--margins", "150,0"},
        // Numbers beyond what the window's fields take, or no numbers at all.
        {"--code", "6901234567892", "--paper-size", "1e10x1e10"},
        {"--code", "6901234567892", "--count", "1e12"},
        {"--code", "6901234567892", "--count", "10000000"},
        {"--code", "6901234567892", "--gaps", "nan,1"},
        {"--code", "6901234567892", "--margins", "inf,1"},
        {"--code", "6901234567892", "--start", "99999999"},
        {"--code", "6901234567892", "--dpi", "nan"},
    };
    // The last case is a list of two codes of different lengths, one EAN-13 and one EAN-8.
    QFile mixed(cli.path("mixed.txt"));
    ASSERT_TRUE(mixed.open(QIODevice::WriteOnly));
    mixed.write("6901234567892 69012341");
    mixed.close();
    QList<QStringList> cases(std::begin(refusals), std::end(refusals));
    cases.append(QStringList{"--codes", "mixed.txt"});
    for (const QStringList& arguments : cases) {
        const CliRun run = cli.run(QStringList{"sheet", "-o", "sheet.pdf"} + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    // The hidden pattern ".sheet.pdf*" also catches a file left beside the output, so a refusal
    // that began writing and then stopped fails here.
    EXPECT_EQ(QDir(cli.path(".")).entryList({"*.pdf", ".sheet.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

struct ListRefusalCase {
    const char* name;
    QByteArray file;
    const char* error;
};

// A list prints all its labels or none: the refusal counts the codes that are no code of the
// kind and names the first few.
TEST_F(CliSheetTest, ListsWithCodesOfNoKindPrintNothing) {
    // Worked splits: in the second case the blank splits the file into "69012341" and
    // "69012341\r\n69012341", and only the first is a code, hence 1 of 2. In the third, six of
    // seven pieces are bad and only five are quoted before "…". In each message, the kind named
    // matches the first code's.
    const ListRefusalCase cases[] = {
        {"short row and wrong check digit, LF breaks", "6901234567892\n123\n6901234567893\n",
         "codemaker-cli sheet: 2 of 3 codes are no standard EAN-13 codes, nothing done: \"123\", "
         "\"6901234567893\"\n"},
        {"a line break inside a blank-split piece", "69012341 69012341\r\n69012341",
         "codemaker-cli sheet: 1 of 2 codes are no standard EAN-8 codes, nothing done: "
         "\"69012341\\r\\n69012341\"\n"},
        {"more than a few", "1234565 1 2 3 4 5 6",
         "codemaker-cli sheet: 6 of 7 codes are no standard UPC-E codes, nothing done: \"1\", "
         "\"2\", \"3\", \"4\", \"5\", …\n"},
    };
    // list.txt is rewritten for every case, the error is compared whole, and sheet.pdf must not
    // exist after any of them.
    for (const ListRefusalCase& c : cases) {
        QFile list(cli.path("list.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(c.file);
        list.close();
        const CliRun run = cli.run({"sheet", "-o", "sheet.pdf", "--codes", "list.txt"});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.error)) << c.name;
        EXPECT_FALSE(QFile::exists(cli.path("sheet.pdf"))) << c.name;
    }
}

}  // namespace
}  // namespace cm
