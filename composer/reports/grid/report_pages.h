#pragma once
// How a grid falls into pages: the header rows on every page, the other rows broken on row
// boundaries by the page height, the rows per page and the page footer rows, never inside a
// merged block.

#include <vector>

#include "composer/reports/grid/report_grid.h"

namespace cm {

struct ReportPage {
    int firstRow;  // body rows; firstRow > lastRow on a page of header rows only
    int lastRow;
};

struct ReportPagination {
    double scale = 1.0;  // grid lengths to paper lengths
    std::vector<ReportPage> pages;
};

// At least one page; every body row on exactly one page.
ReportPagination paginate(const ReportGrid& grid);

}  // namespace cm
