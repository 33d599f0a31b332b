// Printing through the system's spooler to its default printer, when that is a cups-pdf printer
// (scripts/cups-pdf-printer sets one up): the pages must arrive with the paper and orientation
// the job asked for, every label readable at its place.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QRadioButton>

#include "tests/printing/print_window_rig.h"
#include "tests/support/cups_pdf.h"
#include "tests/support/pdf_info.h"

namespace cm::test {
namespace {

TEST(CupsPrinter, PagesReachTheDefaultPrinterWithTheirPaperAndOrientation) {
    QString why;
    const CupsPdfPrinter cups = findCupsPdfPrinter(why);
    if (cups.folder.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    const QStringList before = pdfFiles(cups.folder);

    PrintWindowRig rig;
    PrintJob job = symbolJob(ean13Codes(20));
    // No printer factory: the window prints to the system's default printer.
    LabelPrintWindow window(job, rig.services);
    window.findChild<QComboBox*>(QStringLiteral("纸张组合框"))->setCurrentIndex(5);  // A5
    window.findChild<QRadioButton*>(QStringLiteral("横向单选框"))->click();
    ASSERT_EQ(window.pageCount(), 2);
    ASSERT_TRUE(window.printAllPages().started);

    const QString pdf = awaitNewPdf(cups, before);
    ASSERT_FALSE(pdf.isEmpty()) << "no output of the job in " << cups.folder.toStdString();
    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 2);
    // The paper as entered, A5 148 x 210 mm, fed upright ...
    EXPECT_NEAR(info->pageSizePoints.width(), 148 * 72 / 25.4, 2);
    EXPECT_NEAR(info->pageSizePoints.height(), 210 * 72 / 25.4, 2);

    std::vector<QRectF> labels;
    QStringList expected;
    placeSlots(window.sheetLayout(), 2, 2, [&](const SlotPlacement& slot) {
        labels.emplace_back(slot.x, slot.y, double(job.labelWidthMm) * 100,
                            double(job.labelHeightMm) * 100);
        expected << job.codes.at(slot.ordinal - 1);
    });
    // ... with the sheet turned onto it: a quarter turn back shows every label at its place.
    EXPECT_EQ(decodeLabels(pdf, 2, labels, 1), expected);
    QFile::remove(pdf);
}

}  // namespace
}  // namespace cm::test
