/*
 * Gives the portrait size, in tenths of a millimetre, of a paper list index. Indices 1 and up come
 * from the list, while 0 or an out-of-range index falls back to the default printer's default page
 * size, or A4 when there is no printer or that size is invalid.
 */
#include "composer/reports/grid/report_paper.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <cmath>

namespace cm {

PaperSize reportPaperSize(int index) {
    if (index >= 1 && index < static_cast<int>(kReportPapers.size())) {
        return {kReportPapers[index].widthTenthMm, kReportPapers[index].heightTenthMm};
    }
    QPageSize page(QPageSize::A4);
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QPageSize printerDefault = QPrinterInfo::defaultPrinter().defaultPageSize();
        if (printerDefault.isValid()) {
            page = printerDefault;
        }
    }
    // Millimetres are rounded to tenths, so 210.0 mm becomes 2100.
    const QSizeF mm = page.size(QPageSize::Millimeter);
    return {static_cast<int>(std::lround(mm.width() * 10)),
            static_cast<int>(std::lround(mm.height() * 10))};
}

}  // namespace cm
