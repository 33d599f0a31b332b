/*
 * Builds the text of header and footer lines and decides which grid rows receive footer rows,
 * either a fixed number per page or as many as fit a measured page. composeReportLine either cuts
 * the joined parts at the table's byte limit or spreads them with equal runs of spaces. The two
 * position functions return insertion rows that the builder passes to the grid in order.
 */
#include "composer/reports/report_lines.h"

#include <cmath>

#include "composer/platform/text/gbk_text.h"
#include "composer/platform/text/text_numbers.h"

namespace cm {

namespace {

constexpr double kWidthPerByte = 17.0;
constexpr int kSpareRows = 4;

}  // namespace

ComposedLine composeReportLine(const QStringList& parts, int tableWidth) {
    // Example: a table 3400 wide allows 200 GBK bytes.
    const int limit = static_cast<int>(std::lround(tableWidth / kWidthPerByte));
    const QString joined = parts.join(QString());
    const int length = gbkLength(joined);
    // A line whose length equals the limit also takes this branch and is flagged as cut.
    if (length >= limit) {
        return {gbkLeft(joined, std::max(0, limit)), true};
    }
    if (parts.size() < 2) {
        return {joined, false};
    }
    // Example: three parts of 3 bytes in all, limit 200, get (200 - 3) / 2 = 98 spaces between
    // each pair; the remainder is dropped.
    const int gap = (limit - length) / static_cast<int>(parts.size() - 1);
    return {parts.join(QString(gap, QLatin1Char(' '))), false};
}

std::vector<int> fixedFooterPositions(int rows, int perPage) {
    std::vector<int> positions;
    if (perPage <= 0) {
        return positions;
    }
    for (int i = perPage; i <= rows; i += perPage) {
        // Each position adds the footers already placed, since every insertion pushes later rows
        // down: 5 rows at 2 per page give 6 and 9.
        positions.push_back(i + static_cast<int>(positions.size()) + 4);
    }
    return positions;
}

std::vector<int> automaticFooterPositions(int rows, int pageHeight, int topMargin, int bottomMargin,
                                          int firstCellSize, int headerRowHeight, int fontSize,
                                          int dataRowHeight) {
    std::vector<int> positions;
    if (dataRowHeight <= 0) {
        return positions;
    }
    const long long room = truncToInteger(pageHeight - topMargin - bottomMargin -
                                          3.0 * firstCellSize - headerRowHeight - 1.7 * fontSize);
    // Example: room 2379 with rows 45 high fits 52, less 4 spare rows, so 48 per page.
    const long long perPage =
        static_cast<long long>(std::floor(static_cast<double>(room) / dataRowHeight)) - kSpareRows;
    // A page too small for its rows gets no footer between them, only the one at the end.
    if (perPage < 1) {
        return positions;
    }
    const long long most = rows / perPage;
    for (long long i = perPage; i <= rows && static_cast<long long>(positions.size()) < most;
         i += perPage) {
        // With 100 rows and 48 per page the positions are 51 and 99.
        positions.push_back(static_cast<int>(i) + 3);
    }
    return positions;
}

}  // namespace cm
