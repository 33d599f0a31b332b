// A report printed from its preview through the system's spooler to its default printer, when
// that is a cups-pdf printer (scripts/cups-pdf-printer): the pages come out on the chosen paper
// and turned for the chosen orientation. Also the preview's own PDF output.
#include <gtest/gtest.h>

#include <QFile>

#include "composer/reports/grid/report_preview_dialog.h"
#include "composer/reports/report_builder.h"
#include "composer/reports/report_source.h"
#include "tests/reports/library_list.h"
#include "tests/support/cups_pdf.h"
#include "tests/support/pdf_info.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

// Nine columns, 1676 wide: more than A5 is wide, less than it is long.
ReportRequest wideA5Landscape() {
    ReportRequest r;
    r.title = QStringLiteral("横向报表");
    r.columns = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    r.paper = 3;
    r.landscape = true;
    r.rowsPerPage = 10;
    return r;
}

// The longest run of dark pixels along a row and along a column of the image.
std::pair<int, int> longestRuns(const QImage& image) {
    int across = 0;
    int down = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            across = std::max(across, run);
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            down = std::max(down, run);
        }
    }
    return {across, down};
}

struct Built {
    ReportGrid grid;
    ScriptedDialogs dialogs;
};

std::unique_ptr<Built> buildWide(int rows) {
    auto built = std::make_unique<Built>();
    const auto list = test::libraryList(test::numberedRows(rows));
    EXPECT_EQ(fillReportGrid(ReportSource(*list), wideA5Landscape(), built->grid, built->dialogs),
              BuildOutcome::Built);
    EXPECT_EQ(built->grid.printSettings().scale, 100);
    return built;
}

TEST(ReportPrinter, PreviewWritesThePagesToAPdfFile) {
    const auto built = buildWide(25);
    TempRunFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    built->dialogs.queue(pdf);
    ReportPreviewDialog preview(built->grid, built->dialogs);
    ASSERT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("打印预览"));
    preview.findChild<QAction*>(QStringLiteral("输出PDF"))->trigger();
    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 3);
    // A5 turned: 210 mm across, 148 mm down.
    EXPECT_NEAR(info->pageSizePoints.width(), 210 * 72 / 25.4, 2);
    EXPECT_NEAR(info->pageSizePoints.height(), 148 * 72 / 25.4, 2);
}

TEST(ReportPrinter, PagesReachTheDefaultPrinterOnTheChosenPaperAndOrientation) {
    QString why;
    const CupsPdfPrinter cups = findCupsPdfPrinter(why);
    if (cups.folder.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    const QStringList before = pdfFiles(cups.folder);
    const auto built = buildWide(25);
    ReportPreviewDialog preview(built->grid, built->dialogs);
    preview.findChild<QAction*>(QStringLiteral("打印"))->trigger();
    EXPECT_TRUE(built->dialogs.messages().empty());

    const QString pdf = awaitNewPdf(cups, before);
    ASSERT_FALSE(pdf.isEmpty()) << "no output of the job in " << cups.folder.toStdString();
    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 3);
    // A5 fed upright ...
    EXPECT_NEAR(info->pageSizePoints.width(), 148 * 72 / 25.4, 2);
    EXPECT_NEAR(info->pageSizePoints.height(), 210 * 72 / 25.4, 2);
    // ... with the table turned onto it: its rules, longer than the paper is wide, run down it.
    const QImage page = renderPdfPage(pdf, 1, 50);
    ASSERT_FALSE(page.isNull());
    const auto [across, down] = longestRuns(page);
    const int tableLength = static_cast<int>(built->grid.totalWidth() / 254.0 * 50) - 5;
    EXPECT_GE(down, tableLength);
    EXPECT_LT(across, tableLength);
    QFile::remove(pdf);
}

}  // namespace
}  // namespace cm
