// Printing through the system's spooler to its default printer, when that is a cups-pdf printer
// (scripts/cups-pdf-printer sets one up): the pages must arrive with the paper and orientation
// the job asked for, every label readable at its place.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <optional>

#include "tests/printing/print_window_rig.h"
#include "tests/support/pdf_info.h"

namespace cm::test {
namespace {

std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The folder a cups-pdf printer writes into, from its device URI and the instance's settings;
// empty with the reason in `why` when the default printer is no such printer.
QString cupsPdfFolder(const QString& printer, QString& why) {
    const auto device = run(QStringLiteral("lpstat"), {QStringLiteral("-v"), printer});
    const auto uri =
        QRegularExpression(QStringLiteral("cups-pdf:/(\\w*)")).match(device.value_or(QString()));
    if (!uri.hasMatch()) {
        why = QStringLiteral("the default printer %1 is not a cups-pdf printer").arg(printer);
        return {};
    }
    const QString instance = uri.captured(1);
    QFile settings(instance.isEmpty() ? QStringLiteral("/etc/cups/cups-pdf.conf")
                                      : QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance));
    if (!settings.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot read %1").arg(settings.fileName());
        return {};
    }
    const auto out = QRegularExpression(QStringLiteral("^Out\\s+(/\\S+)\\s*$"),
                                        QRegularExpression::MultilineOption)
                         .match(QString::fromUtf8(settings.readAll()));
    if (!out.hasMatch()) {
        why = QStringLiteral("%1 names no absolute output folder").arg(settings.fileName());
        return {};
    }
    return out.captured(1);
}

QStringList pdfFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// Waits, on the event loop, until the spooler has finished every job of the printer and a new
// readable file is there; gives up after a minute.
QString awaitNewPdf(const QString& folder, const QString& printer, const QStringList& before) {
    QString found;
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const auto pending = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), printer});
        if (!pending || !pending->trimmed().isEmpty()) {
            return;
        }
        for (const QString& file : pdfFiles(folder)) {
            // Complete once the reader takes it whole.
            if (!before.contains(file) && readPdfInfo(QDir(folder).filePath(file))) {
                found = QDir(folder).filePath(file);
                loop.quit();
            }
        }
    });
    poll.start(100);
    deadline.start(60000);
    loop.exec();
    return found;
}

TEST(CupsPrinter, PagesReachTheDefaultPrinterWithTheirPaperAndOrientation) {
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
             .value_or(QString())
             .contains(QStringLiteral("is running"))) {
        GTEST_SKIP() << "no CUPS server runs here (scripts/cups-pdf-printer starts one)";
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        GTEST_SKIP() << "the CUPS server has no default printer (scripts/cups-pdf-printer)";
    }
    QString why;
    const QString folder = cupsPdfFolder(printer.printerName(), why);
    if (folder.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    const QStringList before = pdfFiles(folder);

    PrintWindowRig rig;
    PrintJob job = symbolJob(ean13Codes(20));
    // No printer factory: the window prints to the system's default printer.
    LabelPrintWindow window(job, rig.services);
    window.findChild<QComboBox*>(QStringLiteral("纸张组合框"))->setCurrentIndex(5);  // A5
    window.findChild<QRadioButton*>(QStringLiteral("横向单选框"))->click();
    ASSERT_EQ(window.pageCount(), 2);
    ASSERT_TRUE(window.printAllPages().started);

    const QString pdf = awaitNewPdf(folder, printer.printerName(), before);
    ASSERT_FALSE(pdf.isEmpty()) << "no output of the job in " << folder.toStdString();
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
