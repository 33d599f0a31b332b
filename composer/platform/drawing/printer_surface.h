#pragma once
// Printer pages and PDF files.

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "composer/platform/drawing/surface.h"

namespace cm {

enum class PageOrientation { Portrait, Landscape };

// A printer page. Targets the system's default printer, or a PDF file chosen by the caller.
class PrinterSurface final : public PaintedSurface {
public:
    // The default printer; startPrint fails ("no job") when the system has no printer.
    PrinterSurface();
    // A PDF file instead of a printer.
    explicit PrinterSurface(const QString& pdfPath);
    ~PrinterSurface() override;

    // Paper in 0.1 mm, as entered (not swapped for the orientation); never shows a dialog.
    bool startPrint(int paperWidthTenthMm, int paperHeightTenthMm, PageOrientation orientation);
    void newPage();
    // True when the job reached the printer or the PDF file whole.
    bool endPrint();
    void cancelPrint();
    // Cancelled by the caller, or dropped by the printer system.
    bool jobCancelled() const;
    int copyNumber() const { return copyNumber_; }
    bool printing() const;
    // Name of the printer (or PDF file) that receives the job.
    QString targetName() const;

    void clear() override;
    int widthUnits() const override;
    int heightUnits() const override;
    double dpiX() const override;
    double dpiY() const override;

private:
    struct Job;
    void paint(const std::function<void(UnitPainter&)>& operation) override;
    QSizeF textSize(const QString& text) const override;
    std::pair<double, double> inkRows(const QString& text) const override;
    std::unique_ptr<Job> job_;
    QString pdfPath_;
    bool cancelled_ = false;
    int copyNumber_ = 0;
};

}  // namespace cm
