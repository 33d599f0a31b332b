#pragma once
// The system's cups-pdf printer (scripts/cups-pdf-printer sets one up as the default printer):
// where its files land, and waiting for a job's file on the event loop.

#include <QString>
#include <QStringList>

namespace cm {

struct CupsPdfPrinter {
    QString printer;  // the default printer's name
    QString folder;   // where it writes its files
};

// The default printer when it is a running cups-pdf printer; else empty, with the reason in `why`.
CupsPdfPrinter findCupsPdfPrinter(QString& why);

QStringList pdfFiles(const QString& folder);

// Waits, on the event loop, until the spooler has finished every job of the printer and a new
// readable file is there; gives up after a minute and returns empty.
QString awaitNewPdf(const CupsPdfPrinter& cups, const QStringList& before);

}  // namespace cm
