/*
 * Exercises PrinterSurface writing PDF files: page size and orientation from paper given in tenths
 * of a millimetre, drawing in hundredths of a millimetre from the paper corner, cancelled jobs, an
 * earlier file at the same path, jobs that fail to start, and text measures. A job runs
 * startPrint, then drawing and newPage calls, then endPrint or cancelPrint. Each test works in its
 * own TempRunFolder and checks the output with readPdfInfo and renderPdfPage.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include "composer/platform/drawing/surface.h"
#include "tests/support/pdf_info.h"
#include "tests/support/temp_run_folder.h"
#include "composer/platform/drawing/printer_surface.h"

namespace cm {
namespace {

// 72 points an inch over 25.4 mm an inch is 2.835 points a millimetre, so 210 mm is 595.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// A file that cannot be opened reads as an empty array, which differs from any content the tests
// compare it with.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Landscape swaps the entered sizes: 2100 x 2970 tenths gives a page 297 mm wide and 210 mm high.
struct PaperCase {
    int widthTenthMm;
    int heightTenthMm;
    PageOrientation orientation;
    double pageWidthMm;  // as the page lies
    double pageHeightMm;
};

class PdfPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PdfPaper, TwoPagesOfTheEnteredPaperAndOrientation) {
    const PaperCase c = GetParam();
    TempRunFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    PrinterSurface printer(pdf);
    ASSERT_TRUE(printer.startPrint(c.widthTenthMm, c.heightTenthMm, c.orientation));
    EXPECT_TRUE(printer.printing());
    EXPECT_EQ(printer.copyNumber(), 1);
    EXPECT_FALSE(printer.jobCancelled());
    // Qt rounds the page to whole points, so the size is near, not exact.
    EXPECT_NEAR(printer.widthUnits(), c.pageWidthMm * 100, 40);
    EXPECT_NEAR(printer.heightUnits(), c.pageHeightMm * 100, 40);
    // One page gets a rectangle and a second page gets text, so the finished PDF must have exactly
    // two pages.
    printer.fillRect(1000, 1000, 2000, 2000);
    printer.newPage();
    printer.writeText(1000, 1000, QStringLiteral("2"));
    printer.endPrint();
    EXPECT_FALSE(printer.printing());

    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value()) << "pdfinfo could not read " << pdf.toStdString();
    EXPECT_EQ(info->pages, 2);
    // pdfinfo's page size must match the paper within one point.
    EXPECT_NEAR(info->pageSizePoints.width(), c.pageWidthMm * kPointsPerMm, 1.0);
    EXPECT_NEAR(info->pageSizePoints.height(), c.pageHeightMm * kPointsPerMm, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PdfPaper,
    ::testing::Values(PaperCase{2100, 2970, PageOrientation::Portrait, 210, 297},
                      PaperCase{2100, 2970, PageOrientation::Landscape, 297, 210},
                      PaperCase{1000, 1500, PageOrientation::Portrait, 100, 150}));

TEST(PrinterSurface, DrawsInHundredthsOfAMillimetreFromThePaperCorner) {
    TempRunFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("mark.pdf"));
    PrinterSurface printer(pdf);
    ASSERT_TRUE(printer.startPrint(1000, 1000, PageOrientation::Portrait));
    printer.attributes().fillColour = kBlack;
    printer.fillRect(2000, 3000, 5000, 4000);  // 20 mm in, 30 mm down, 30 x 10 mm
    printer.endPrint();
    // At 254 dpi one pixel is 0.1 mm.
    const QImage page = renderPdfPage(pdf, 1, 254);
    ASSERT_FALSE(page.isNull());
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The rectangle spans 200..500 by 300..400 pixels at 0.1 mm each; each probe sits two or three
    // pixels inside a corner or outside an edge.
    EXPECT_TRUE(dark(202, 302));
    EXPECT_TRUE(dark(497, 397));
    EXPECT_FALSE(dark(197, 350));
    EXPECT_FALSE(dark(503, 350));
    EXPECT_FALSE(dark(350, 297));
    EXPECT_FALSE(dark(350, 403));
}

TEST(PrinterSurface, CancelledJobLeavesNoFile) {
    TempRunFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("dropped.pdf"));
    PrinterSurface printer(pdf);
    ASSERT_TRUE(printer.startPrint(2100, 2970, PageOrientation::Portrait));
    printer.fillRect(0, 0, 1000, 1000);
    printer.newPage();
    // Cancelling after a newPage still leaves no file at the path.
    printer.cancelPrint();
    EXPECT_TRUE(printer.jobCancelled());
    EXPECT_FALSE(printer.printing());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The same surface can start another job after a cancel, and ending it writes the file.
    ASSERT_TRUE(printer.startPrint(2100, 2970, PageOrientation::Portrait));
    EXPECT_FALSE(printer.jobCancelled());  // a new job starts clean
    printer.endPrint();
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

// Only the earlier file and the finished one ever stand in the folder: the job writes aside.
TEST(PrinterSurface, AnEarlierPdfStaysWholeUntilTheJobEnds) {
    struct Case {
        const char* what;
        bool finish;
    };
    // Covers both ways a job can stop: dropped through cancelPrint and finished through endPrint.
    for (const Case c : {Case{"dropped", false}, Case{"ended", true}}) {
        TempRunFolder folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        const QByteArray earlier("an earlier PDF the user keeps");
        {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        PrinterSurface printer(pdf);
        ASSERT_TRUE(printer.startPrint(2100, 2970, PageOrientation::Portrait));
        printer.fillRect(0, 0, 1000, 1000);
        // While the job runs, the path still holds the earlier bytes unchanged.
        EXPECT_EQ(readAll(pdf), earlier) << c.what << ": untouched while the job runs";
        if (c.finish) {
            EXPECT_TRUE(printer.endPrint());
            EXPECT_TRUE(readAll(pdf).startsWith("%PDF")) << c.what;
        } else {
            printer.cancelPrint();
            EXPECT_EQ(readAll(pdf), earlier) << c.what;
        }
        // Hidden files are listed too, so any file the job wrote aside and left behind would show
        // up here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("sheet.pdf")})
            << c.what;
    }
}

TEST(PrinterSurface, ATooSmallPaperStartsNoJob) {
    TempRunFolder folder;
    PrinterSurface printer(folder.filePath(QStringLiteral("none.pdf")));
    // A paper width of 0 makes startPrint fail, and drawing without a job does nothing.
    EXPECT_FALSE(printer.startPrint(0, 2970, PageOrientation::Portrait));
    EXPECT_FALSE(printer.printing());
    printer.fillRect(0, 0, 100, 100);  // no job: nothing happens
}

TEST(PrinterSurface, NoPrinterMeansNoJob) {
    // The no-printer case can only be checked on a system with no printers.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        GTEST_SKIP() << "this system has a printer; the no-printer case cannot be seen here";
    }
    PrinterSurface printer;
    EXPECT_FALSE(printer.startPrint(2100, 2970, PageOrientation::Portrait));
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(printer.copyNumber(), 0);
}

TEST(PrinterSurface, MeasuresTextBeforeAndDuringAJob) {
    TempRunFolder folder;
    PrinterSurface printer(folder.filePath(QStringLiteral("text.pdf")));
    printer.attributes().font.sizePt = 24;
    // Text is measured before any job and again during one; the two heights must agree within 10%.
    const int before = printer.textHeight(QStringLiteral("8"));
    ASSERT_TRUE(printer.startPrint(2100, 2970, PageOrientation::Portrait));
    const int during = printer.textHeight(QStringLiteral("8"));
    printer.endPrint();
    EXPECT_GT(during, 2540 * 24 / 72);
    EXPECT_NEAR(before, during, during / 10);
}

}  // namespace
}  // namespace cm
