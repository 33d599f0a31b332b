/*
 * Splits a grid's body rows into pages for the painter. scaleOf turns the print scale setting into
 * a factor, unitEnd groups rows that merged blocks tie together, and paginate fills each page with
 * whole groups. A page ends when the next group would pass the height left after the repeated
 * header rows or the rows-per-page limit, or after a page-footer row has been placed.
 */
#include "composer/reports/grid/report_pages.h"

#include <algorithm>

namespace cm {

namespace {

// Fit-width only shrinks, and only when both widths are positive: a total of 2000 against a
// printable 1500 gives 0.75. Otherwise the setting is a percent, and a value of 0 or below gives
// 1.0.
double scaleOf(const ReportGrid& grid) {
    const ReportPrintSettings& print = grid.printSettings();
    if (print.scale == kFitWidth) {
        const int width = grid.totalWidth();
        return width > grid.printableWidth() && width > 0 && grid.printableWidth() > 0
                   ? static_cast<double>(grid.printableWidth()) / width
                   : 1.0;
    }
    return print.scale > 0 ? print.scale / 100.0 : 1.0;
}

// The last row of the rows that must stay on one page with `row`: its merged blocks.
int unitEnd(const ReportGrid& grid, int row) {
    int end = row;
    for (int r = row; r <= end; ++r) {
        for (int c = 1; c <= grid.columnCount(); ++c) {
            end = std::max(end, grid.blockOf(r, c).lastRow);
        }
    }
    return std::min(end, grid.rowCount());
}

}  // namespace

ReportPagination paginate(const ReportGrid& grid) {
    ReportPagination result;
    result.scale = scaleOf(grid);
    const int headers = std::min(grid.headerRows(), grid.rowCount());
    double headerHeight = 0;
    for (int r = 1; r <= headers; ++r) {
        headerHeight += grid.rowHeight(r);
    }
    // Room is in grid units: the printable height divided by the scale, minus the header rows,
    // since those repeat on every page. If it is zero or negative, each page takes a single group.
    const double room = grid.printableHeight() / result.scale - headerHeight;
    const int perPage = grid.printSettings().rowsPerPage;
    int row = headers + 1;
    while (row <= grid.rowCount()) {
        const int first = row;
        double used = 0;
        int counted = 0;
        while (row <= grid.rowCount()) {
            const int end = unitEnd(grid, row);
            double height = 0;
            int countable = 0;
            bool closes = false;
            for (int r = row; r <= end; ++r) {
                height += grid.rowHeight(r);
                if (grid.isPageFooter(r)) {
                    closes = true;
                } else {
                    ++countable;
                }
            }
            // Page-footer rows never count toward rowsPerPage, so a group made only of footer rows
            // never trips the count limit.
            const bool full = used + height > room ||
                              (perPage > 0 && countable > 0 && counted + countable > perPage);
            // A page always takes at least one unit, so a row taller than the page cannot loop.
            if (row > first && full) {
                break;
            }
            used += height;
            counted += countable;
            row = end + 1;
            // A footer row ends its page, but only after its group has been placed there.
            if (closes) {
                break;
            }
        }
        result.pages.push_back({first, row - 1});
    }
    // With no body rows the result is one header-only page with firstRow > lastRow.
    if (result.pages.empty()) {
        result.pages.push_back({headers + 1, headers});
    }
    return result;
}

}  // namespace cm
