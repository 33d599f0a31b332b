/*
 * Adapts PrinterSurface to PrintTarget by passing each call straight through. It also makes the
 * two kinds of target: a factory for the default printer and a target that writes to a PDF path.
 */
#include "composer/printing/print_target.h"
#include "composer/platform/drawing/printer_surface.h"

namespace cm {

PrinterTarget::PrinterTarget(std::unique_ptr<PrinterSurface> printer)
    : printer_(std::move(printer)) {}

bool PrinterTarget::startPrint(int paperWidthTenthMm, int paperHeightTenthMm,
                               PageOrientation orientation) {
    return printer_->startPrint(paperWidthTenthMm, paperHeightTenthMm, orientation);
}

PrinterFactory defaultPrinterFactory() {
    return [] { return std::make_unique<PrinterTarget>(std::make_unique<PrinterSurface>()); };
}

std::unique_ptr<PrintTarget> pdfFileTarget(const QString& path) {
    return std::make_unique<PrinterTarget>(std::make_unique<PrinterSurface>(path));
}

}  // namespace cm
