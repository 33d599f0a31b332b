#pragma once
// The report's header and footer lines and where the footer rows go.

#include <QString>
#include <QStringList>
#include <vector>

namespace cm {

struct ComposedLine {
    QString text;
    bool cut = false;  // longer than the table allows: cut at the limit, the user is warned
};

// The parts spread over the table width: limit = width / 17 GBK bytes; parts that reach it are
// cut there (never inside a double-byte character), else the gaps between them share what is
// left.
ComposedLine composeReportLine(const QStringList& parts, int tableWidth);

// Positions at which footer rows are inserted one after another (each as the grid's insertRow
// takes it), for R rows after the column titles: after every r-th row when r > 0.
std::vector<int> fixedFooterPositions(int rows, int perPage);

// The automatic case: g = floor(u / dataRowHeight) - 4 rows per page with
// u = trunc(pageHeight - top - bottom - 3 * firstCellSize - headerRowHeight - 1.7 * fontSize);
// no footer between rows when g is below 1 or the data rows have no height.
std::vector<int> automaticFooterPositions(int rows, int pageHeight, int topMargin, int bottomMargin,
                                          int firstCellSize, int headerRowHeight, int fontSize,
                                          int dataRowHeight);

}  // namespace cm
