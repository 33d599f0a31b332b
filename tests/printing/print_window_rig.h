#pragma once
// A print window on scripted dialogs and fixed services, printing to PDF files in a temporary
// folder (or to no printer), with jobs made from real symbol layouts.

#include <QStringList>
#include <memory>
#include <vector>

#include "composer/platform/system/services.h"
#include "composer/printing/label_print_window.h"
#include "composer/printing/print_job.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm::test {

class FixedClock final : public Clock {
public:
    QDate today() const override { return QDate(2011, 3, 7); }  // a Monday
};

class NoSettings final : public SettingsStore {
public:
    QVariant value(const QString&, const QVariant& fallback) const override { return fallback; }
    void setValue(const QString&, const QVariant&) override {}
};

class RecordingLauncher final : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    bool openDocument(const QString& fileOrUrl) override {
        started << fileOrUrl;
        return true;
    }
    QStringList started;
};

class NoPrinterName final : public PrinterDirectory {
public:
    QString defaultPrinterName() const override { return {}; }
};

// Complete EAN-13 codes 690123450000x, 690123450001x, ... with their check digits.
QStringList ean13Codes(int count);

// A job as the main window snapshots it: EAN-13 at the magnification index (0..13), with the
// given codes (empty for a single-code job).
PrintJob symbolJob(const QStringList& codes, int magnificationIndex = 3);

struct PrintWindowRig {
    TempRunFolder folder;
    ScriptedDialogs dialogs;
    FixedClock clock;
    NoSettings settings;
    RecordingLauncher launcher;
    NoPrinterName printers;
    Services services{dialogs, clock, settings, launcher, printers, folder.path()};
    bool noPrinter = false;
    QStringList pdfs;  // one file per job the printer factory made

    PrinterFactory pdfPrinter();
    std::unique_ptr<LabelPrintWindow> open(PrintJob& job);
};

template <typename W>
W* child(QWidget& parent, const char* name) {
    return parent.findChild<W*>(QString::fromUtf8(name));
}

// What zbarimg reads in each label's rectangle (units) of a PDF page rendered at 600 dpi and
// turned clockwise by quarter turns, in the order given; an empty text where it reads nothing.
QStringList decodeLabels(const QString& pdf, int page, const std::vector<QRectF>& labels,
                         int quarterTurns = 0);

}  // namespace cm::test

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
