#pragma once
// One page of a report grid painted onto any surface: the preview's image, a picture for tests,
// the printer or a PDF file all go through here.

#include <QString>

#include "composer/reports/grid/report_grid.h"
#include "composer/reports/grid/report_pages.h"

namespace cm {

class Surface;
class PrinterSurface;

// The page (from 0) with its paper's corner at the surface's origin.
void paintReportPage(const ReportGrid& grid, const ReportPagination& pagination, int page,
                     Surface& surface);

// The page number text at a page-number position, "第 1 页，共 3 页".
QString reportPageNumberText(int page, int pages);

// Every page onto a printer or PDF surface with the grid's paper and orientation; false when no
// job could start. `pagesPrinted` gets the count.
bool printReport(const ReportGrid& grid, PrinterSurface& printer, int* pagesPrinted = nullptr);

}  // namespace cm
