/*
 * Finds a running cups-pdf default printer and waits for the files its jobs produce, by running
 * the CUPS command-line tools and reading the printer's settings file. findCupsPdfPrinter checks
 * the server, then the default printer, then its device URI and settings; at the first step that
 * fails it fills `why` and returns an empty printer. awaitNewPdf then polls the print queue and
 * the output folder from a local event loop until a new complete file turns up or time runs out.
 */
#include "tests/support/cups_pdf.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <optional>

#include "tests/support/pdf_info.h"

namespace cm {

namespace {

// Waits up to 30 seconds and returns standard output only after a normal exit with code 0. A
// failed start, a timeout, a crash or a nonzero exit code all give nullopt.
std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The folder a cups-pdf printer writes into, from its device URI and the instance's settings.
QString cupsPdfFolder(const QString& printer, QString& why) {
    // lpstat -v prints the printer's device URI; if the run fails, the output becomes an empty
    // string and fails the match below.
    const auto device = run(QStringLiteral("lpstat"), {QStringLiteral("-v"), printer});
    // Captures the instance name after "cups-pdf:/". \w* also allows an empty name, which selects
    // the shared settings file rather than a file for one instance.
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
    // Only an Out line with an absolute path matches; a relative or missing value leaves the
    // folder unknown.
    const auto out = QRegularExpression(QStringLiteral("^Out\\s+(/\\S+)\\s*$"),
                                        QRegularExpression::MultilineOption)
                         .match(QString::fromUtf8(settings.readAll()));
    if (!out.hasMatch()) {
        why = QStringLiteral("%1 names no absolute output folder").arg(settings.fileName());
        return {};
    }
    return out.captured(1);
}

}  // namespace

CupsPdfPrinter findCupsPdfPrinter(QString& why) {
    // lpstat -r reports whether the scheduler is running; if the command fails, that counts as not
    // running.
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
             .value_or(QString())
             .contains(QStringLiteral("is running"))) {
        why = QStringLiteral("no CUPS server runs here (scripts/cups-pdf-printer starts one)");
        return {};
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        why = QStringLiteral("the CUPS server has no default printer (scripts/cups-pdf-printer)");
        return {};
    }
    const QString folder = cupsPdfFolder(printer.printerName(), why);
    // An empty folder means cupsPdfFolder has already written the reason into why.
    if (folder.isEmpty()) {
        return {};
    }
    return {printer.printerName(), folder};
}

QStringList pdfFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

QString awaitNewPdf(const CupsPdfPrinter& cups, const QStringList& before) {
    QString found;
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Every 100 ms tick first asks lpstat -o for the printer's pending jobs. While that call fails
    // or lists any job, the tick does nothing, so a file still being spooled is not taken.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const auto pending = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), cups.printer});
        if (!pending || !pending->trimmed().isEmpty()) {
            return;
        }
        for (const QString& file : pdfFiles(cups.folder)) {
            // Complete once the reader takes it whole.
            if (!before.contains(file) && readPdfInfo(QDir(cups.folder).filePath(file))) {
                found = QDir(cups.folder).filePath(file);
                loop.quit();
            }
        }
    });
    poll.start(100);
    // If the minute passes first, the loop quits with found still empty.
    deadline.start(60000);
    loop.exec();
    return found;
}

}  // namespace cm
