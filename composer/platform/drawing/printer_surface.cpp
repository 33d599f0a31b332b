/*
 * Runs one print job at a time, either on the default printer or into a PDF file. A Job holds the
 * printer, its painter and, for a PDF, the file written aside. startPrint must succeed before
 * anything is painted, because it builds the job, lays out the paper and begins the painter.
 * newPage, clear and the drawing operations do nothing unless that painter is active. endPrint or
 * cancelPrint drops the job, and the destructor ends an unfinished one. Sizes and text measures
 * come from the printer's own resolution while a job exists, and from a fixed measuring resolution
 * otherwise.
 */
#include "composer/platform/drawing/printer_surface.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "composer/platform/drawing/surface.h"
#include "composer/platform/drawing/unit_painter.h"
#include "composer/platform/files/atomic_file.h"

namespace cm {

namespace {

// Resolution used to measure text before a job has given the printer's own.
constexpr double kMeasuringDpi = 1200.0;

}  // namespace

struct PrinterSurface::Job {
    explicit Job(const QPrinterInfo& info) : printer(info, QPrinter::HighResolution) {}
    // A PDF job starts from a plain QPrinter, which startPrint points at the aside file.
    explicit Job(const QString& pdfPath) : printer(QPrinter::HighResolution), file(pdfPath) {}
    QPrinter printer;
    QPainter painter;
    // A PDF is written beside its target and put in place only when the job ends whole.
    std::optional<AtomicFile> file;
};

PrinterSurface::PrinterSurface() = default;

PrinterSurface::PrinterSurface(const QString& pdfPath) : pdfPath_(pdfPath) {}

// An unfinished job is ended, not cancelled, so its pages still go out or its file is committed.
PrinterSurface::~PrinterSurface() {
    if (printing()) {
        endPrint();
    }
}

bool PrinterSurface::startPrint(int paperWidthTenthMm, int paperHeightTenthMm,
                                PageOrientation orientation) {
    // A running job or a non-positive paper side is refused without changing any state.
    if (printing() || paperWidthTenthMm <= 0 || paperHeightTenthMm <= 0) {
        return false;
    }
    cancelled_ = false;
    copyNumber_ = 0;
    if (pdfPath_.isEmpty()) {
        // Without any printer Qt quietly turns a default QPrinter into a PDF writer.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (QPrinterInfo::availablePrinterNames().isEmpty() || info.isNull()) {
            return false;
        }
        job_ = std::make_unique<Job>(info);
    } else {
        job_ = std::make_unique<Job>(pdfPath_);
        const QString aside = job_->file->asidePath();
        // An empty aside path leaves the PDF nowhere to be written, so the job is dropped.
        if (aside.isEmpty()) {
            job_.reset();
            return false;
        }
        job_->printer.setOutputFormat(QPrinter::PdfFormat);
        job_->printer.setOutputFileName(aside);
    }
    // Tenths of a millimetre become millimetres: 2100 by 2970 gives 210 by 297. ExactMatch keeps
    // that size rather than snapping it to a standard paper.
    const QPageSize paper(QSizeF(paperWidthTenthMm / 10.0, paperHeightTenthMm / 10.0),
                          QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QPageLayout layout(
        paper,
        orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(), QPageLayout::Millimeter);
    // Units count from the paper's corner, not from the printable area's.
    job_->printer.setFullPage(true);
    // A failed layout or painter leaves no job, so printing() stays false and copyNumber_ stays 0.
    if (!job_->printer.setPageLayout(layout) || !job_->painter.begin(&job_->printer)) {
        job_.reset();
        return false;
    }
    copyNumber_ = 1;
    return true;
}

void PrinterSurface::newPage() {
    if (printing()) {
        job_->printer.newPage();
    }
}

bool PrinterSurface::endPrint() {
    if (!printing()) {
        // A job whose painter is no longer active is dropped and counts as not whole.
        job_.reset();
        return false;
    }
    // The painter is ended first, which finishes the document. The aside file is committed only
    // after that, and not at all when the printer reports an error or an abort.
    const bool ended = job_->painter.end() && job_->printer.printerState() != QPrinter::Error &&
                       job_->printer.printerState() != QPrinter::Aborted;
    const bool whole = ended && (!job_->file || job_->file->commit());
    job_.reset();
    return whole;
}

void PrinterSurface::cancelPrint() {
    if (!job_) {
        return;
    }
    job_->printer.abort();
    // The painter is ended only if it is still active.
    if (job_->painter.isActive()) {
        job_->painter.end();
    }
    // A dropped job leaves no partial document behind, and an earlier file of that name as it
    // was: the aside file goes with the job.
    job_.reset();
    // cancelled_ stays set after the job is gone, until the next startPrint clears it.
    cancelled_ = true;
}

bool PrinterSurface::jobCancelled() const {
    if (cancelled_) {
        return true;
    }
    if (!job_) {
        return false;
    }
    // A job the printer system aborted or failed also reads as cancelled.
    const QPrinter::PrinterState state = job_->printer.printerState();
    return state == QPrinter::Aborted || state == QPrinter::Error;
}

bool PrinterSurface::printing() const { return job_ && job_->painter.isActive(); }

QString PrinterSurface::targetName() const {
    if (!pdfPath_.isEmpty()) {
        return pdfPath_;
    }
    return job_ ? job_->printer.printerName() : QPrinterInfo::defaultPrinterName();
}

void PrinterSurface::clear() {
    if (printing()) {
        // Resetting the transform first makes the white cover the painter's window, whatever
        // transform an earlier operation left.
        job_->painter.resetTransform();
        job_->painter.fillRect(job_->painter.window(), Qt::white);
    }
}

void PrinterSurface::paint(const std::function<void(UnitPainter&)>& operation) {
    if (printing()) {
        // Each operation gets a fresh UnitPainter at the printer's resolution.
        UnitPainter units(job_->painter, dpiX(), dpiY());
        operation(units);
    }
}

QSizeF PrinterSurface::textSize(const QString& text) const {
    if (job_) {
        return textSizeUnits(attributes().font, text, dpiY(), job_->printer);
    }
    return textSizeUnits(attributes().font, text, kMeasuringDpi, metricsDevice(kMeasuringDpi));
}

std::pair<double, double> PrinterSurface::inkRows(const QString& text) const {
    if (job_) {
        return textInkUnits(attributes().font, text, dpiY(), job_->printer);
    }
    return textInkUnits(attributes().font, text, kMeasuringDpi, metricsDevice(kMeasuringDpi));
}

int PrinterSurface::widthUnits() const {
    // The full page in millimetres, in its orientation, times 100 gives units of 0.01 mm: 210 mm
    // gives 21000. Without a job it is 0.
    return job_ ? static_cast<int>(
                      job_->printer.pageLayout().fullRect(QPageLayout::Millimeter).width() * 100)
                : 0;
}

int PrinterSurface::heightUnits() const {
    return job_ ? static_cast<int>(
                      job_->printer.pageLayout().fullRect(QPageLayout::Millimeter).height() * 100)
                : 0;
}

double PrinterSurface::dpiX() const { return job_ ? job_->printer.resolution() : 0.0; }

// QPrinter gives one resolution for both axes.
double PrinterSurface::dpiY() const { return dpiX(); }

}  // namespace cm
