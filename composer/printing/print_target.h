#pragma once
// Where printed sheets go: the default printer or a PDF file. The print window takes a factory,
// so tests can print to a file, to a recording surface, or to no printer at all.

#include <QString>
#include <functional>
#include <memory>

#include "composer/platform/drawing/printer_surface.h"
#include "composer/platform/drawing/surface.h"

namespace cm {

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Paper in 0.1 mm as entered (not swapped for the orientation), no settings dialog.
    // False when no job could start.
    virtual bool startPrint(int paperWidthTenthMm, int paperHeightTenthMm,
                            PageOrientation orientation) = 0;
    virtual Surface& surface() = 0;
    virtual void newPage() = 0;
    // True when the job reached the printer or the file whole.
    virtual bool endPrint() = 0;
    virtual void cancelPrint() = 0;
    virtual bool jobCancelled() const = 0;
    virtual int copyNumber() const = 0;
};

// A PrinterSurface: the system's default printer, or a PDF file.
class PrinterTarget final : public PrintTarget {
public:
    explicit PrinterTarget(std::unique_ptr<PrinterSurface> printer);

    bool startPrint(int paperWidthTenthMm, int paperHeightTenthMm,
                    PageOrientation orientation) override;
    Surface& surface() override { return *printer_; }
    void newPage() override { printer_->newPage(); }
    bool endPrint() override { return printer_->endPrint(); }
    void cancelPrint() override { printer_->cancelPrint(); }
    bool jobCancelled() const override { return printer_->jobCancelled(); }
    int copyNumber() const override { return printer_->copyNumber(); }

private:
    std::unique_ptr<PrinterSurface> printer_;
};

// Makes the target for one job; a null result means there is no printer.
using PrinterFactory = std::function<std::unique_ptr<PrintTarget>()>;

// The system's default printer.
PrinterFactory defaultPrinterFactory();
// A PDF file instead of a printer.
std::unique_ptr<PrintTarget> pdfFileTarget(const QString& path);
// Makes the target for a PDF file.
using PdfTargetFactory = std::function<std::unique_ptr<PrintTarget>(const QString& path)>;

}  // namespace cm
