/*
 * Draws one paginated page of a report grid onto a Surface, adds its page number, and runs a whole
 * print job on a PrinterSurface. PagePainter lists the displayed rows (the header rows, then the
 * page's body rows) and builds running column and row offsets in grid units. It then paints in
 * four passes over that list: background fills, cell text, horizontal rules and vertical rules, so
 * rules lie on top of fills and text. Grid offsets are scaled and then shifted by the unscaled
 * margin origin. paintReportPage draws nothing for a page index outside the pagination, and
 * printReport paginates once and then paints every page in order.
 */
#include "composer/reports/grid/report_page_painter.h"

#include <QStringList>
#include <cmath>

#include "composer/platform/drawing/printer_surface.h"

namespace cm {

namespace {

// Grid sizes are point sizes times 3.3; the face is drawn at that point size.
constexpr double kSizePerPoint = 3.3;
// Factor from grid lengths and margins to surface units; used for the margin origin and for every
// converted coordinate.
constexpr int kUnitsPerGridUnit = 10;
// Text inset from each side of a block, in grid units before scaling.
constexpr double kPaddingGridUnits = 8;
constexpr double kPageNumberPoints = 9;
// Lower bound on the factor fitted() may apply to a font size.
constexpr double kSmallestShrink = 0.5;

class PagePainter {
public:
    // Margins give an unscaled origin. columnX_[c] is the right edge of column c and columnX_[0]
    // is 0, so column c spans columnX_[c-1] to columnX_[c]; widths 50 and 80 give 0, 50, 130.
    PagePainter(const ReportGrid& grid, const ReportPagination& pagination, Surface& surface)
        : grid_(grid), scale_(pagination.scale), surface_(surface) {
        const ReportPrintSettings& print = grid.printSettings();
        originX_ = print.leftMargin * kUnitsPerGridUnit;
        originY_ = print.topMargin * kUnitsPerGridUnit;
        columnX_.push_back(0);
        for (int c = 1; c <= grid.columnCount(); ++c) {
            columnX_.push_back(columnX_.back() + grid.columnWidth(c));
        }
    }

    // rows_ and rowY_ are appended to and never cleared, so each PagePainter paints one page only.
    // Header rows repeat on every page, capped at the row count; on a header-only page firstRow >
    // lastRow and the body loop adds nothing. rowY_[i] is the top of displayed row i and
    // rowY_[i+1] its bottom.
    void paint(const ReportPage& page) {
        for (int r = 1; r <= std::min(grid_.headerRows(), grid_.rowCount()); ++r) {
            rows_.push_back(r);
        }
        for (int r = page.firstRow; r <= page.lastRow; ++r) {
            rows_.push_back(r);
        }
        rowY_.push_back(0);
        for (int r : rows_) {
            rowY_.push_back(rowY_.back() + grid_.rowHeight(r));
        }
        fills();
        texts();
        horizontalRules();
        verticalRules();
    }

private:
    // Only the grid offset is scaled, never the origin: with a left margin of 20 the origin is
    // 200, and gridX 130 at scale 0.5 gives 200 + lround(650) = 850.
    int x(double gridX) const {
        return originX_ + static_cast<int>(std::lround(gridX * scale_ * kUnitsPerGridUnit));
    }
    int y(double gridY) const {
        return originY_ + static_cast<int>(std::lround(gridY * scale_ * kUnitsPerGridUnit));
    }

    // Displayed index of the block's last row, for blocks that start on this page.
    std::size_t lastShown(std::size_t i, const GridBlock& block) const {
        std::size_t last = i;
        while (last + 1 < rows_.size() && rows_[last + 1] <= block.lastRow &&
               rows_[last + 1] == rows_[last] + 1) {
            ++last;
        }
        return last;
    }

    // Each block is visited once, at its top-left cell, and only when that cell's row is
    // displayed. Bounds are passed in unscaled grid units, from columnX_[c-1] to
    // columnX_[lastColumn] across and rowY_[i] to rowY_[last+1] down.
    template <typename Visit>
    void eachBlock(Visit visit) const {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            for (int c = 1; c <= grid_.columnCount(); ++c) {
                const GridBlock block = grid_.blockOf(rows_[i], c);
                if (block.firstRow != rows_[i] || block.firstColumn != c) {
                    continue;
                }
                const std::size_t last = lastShown(i, block);
                visit(block, columnX_[c - 1], rowY_[i], columnX_[block.lastColumn],
                      rowY_[last + 1]);
            }
        }
    }

    // The colour comes from the block's top-left cell; kNoColour leaves the block unfilled. The
    // fill kind is set once for all blocks.
    void fills() {
        DrawAttributes& a = surface_.attributes();
        a.fillKind = FillKind::Solid;
        eachBlock([&](const GridBlock& b, double left, double top, double right, double bottom) {
            const Rgb back = grid_.style(b.firstRow, b.firstColumn).backColour;
            if (back != kNoColour) {
                a.fillColour = back;
                surface_.fillRect(x(left), y(top), x(right), y(bottom));
            }
        });
    }

    // A line wider than its cell is drawn smaller (down to half size) rather than cut, so a
    // number never shows fewer digits than it has; only what still does not fit is cut.
    QString fitted(const QString& line, int width) {
        DrawAttributes& a = surface_.attributes();
        const int full = line.isEmpty() ? 0 : surface_.textWidth(line);
        if (full <= width) {
            return line;
        }
        a.font.sizePt *= std::max(kSmallestShrink, static_cast<double>(width) / full);
        if (surface_.textWidth(line) <= width) {
            return line;
        }
        qsizetype low = 0;
        qsizetype high = line.size();
        while (low < high) {
            // Rounding mid up lets low = mid always move forward, so the loop ends.
            const qsizetype mid = (low + high + 1) / 2;
            if (surface_.textWidth(line.left(mid)) <= width) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return line.left(low);
    }

    // The font is rebuilt for each block from its style, at the grid size divided by 3.3 and
    // multiplied by the page scale. The position numbers 1 to 9 form a 3 by 3 grid: (position-1)%3
    // picks left, centre or right and (position-1)/3 picks top, middle or bottom, so position 6 is
    // right and middle. The line height is measured once on the whole text at the unshrunk size,
    // and every line steps down by it.
    void texts() {
        DrawAttributes& a = surface_.attributes();
        a.textBackground = kNoColour;
        eachBlock([&](const GridBlock& b, double left, double top, double right, double bottom) {
            const QString text = grid_.text(b.firstRow, b.firstColumn);
            if (text.isEmpty()) {
                return;
            }
            const CellStyle& style = grid_.style(b.firstRow, b.firstColumn);
            a.font = FontSpec{};
            a.font.name = style.face;
            a.font.bold = style.bold;
            a.font.sizePt = style.size / kSizePerPoint * scale_;
            a.textColour = style.textColour;
            const int innerLeft = x(left + kPaddingGridUnits);
            const int innerRight = x(right - kPaddingGridUnits);
            const int innerTop = y(top);
            const int innerBottom = y(bottom);
            const QStringList lines = text.split(QLatin1Char('\n'));
            const int lineHeight = surface_.textHeight(text);
            const int blockHeight = lineHeight * static_cast<int>(lines.size());
            const int column = (style.position - 1) % 3;
            const int row = (style.position - 1) / 3;
            int lineTop = row == 0   ? innerTop
                          : row == 1 ? (innerTop + innerBottom - blockHeight) / 2
                                     : innerBottom - blockHeight;
            // The unshrunk size is kept so each line starts from it, however far fitted() shrank
            // the one before.
            const double size = a.font.sizePt;
            for (const QString& raw : lines) {
                a.font.sizePt = size;
                const QString line = fitted(raw, innerRight - innerLeft);
                // Measured after fitting, at the possibly shrunk size; left-aligned lines need no
                // width.
                const int width = column == 0 ? 0 : surface_.textWidth(line);
                const int lineLeft = column == 0   ? innerLeft
                                     : column == 1 ? (innerLeft + innerRight - width) / 2
                                                   : innerRight - width;
                surface_.writeText(lineLeft, lineTop, line);
                lineTop += lineHeight;
            }
        });
    }

    // Two cells are in one block when their blocks share a top-left cell.
    bool sameBlock(int r1, int c1, int r2, int c2) const {
        const GridBlock a = grid_.blockOf(r1, c1);
        const GridBlock b = grid_.blockOf(r2, c2);
        return a.firstRow == b.firstRow && a.firstColumn == b.firstColumn;
    }

    // Both rule passes reset to this pen, because texts() changes the attributes in between.
    void useRulePen() {
        DrawAttributes& a = surface_.attributes();
        a.penKind = PenKind::Solid;
        a.penColour = kBlack;
        a.penWidth = 0;
    }

    // One line per run of ruled cells along each row boundary.
    void horizontalRules() {
        useRulePen();
        const int columns = grid_.columnCount();
        for (std::size_t i = 0; i <= rows_.size(); ++i) {
            // 0 marks no row on that side of the boundary.
            const int above = i > 0 ? rows_[i - 1] : 0;
            const int below = i < rows_.size() ? rows_[i] : 0;
            const bool adjacent = above > 0 && below == above + 1;
            int runStart = 0;
            for (int c = 1; c <= columns + 1; ++c) {
                bool ruled = false;
                if (c <= columns) {
                    ruled = (above > 0 && (grid_.rules(above, c) & kRuleBottom)) ||
                            (below > 0 && (grid_.rules(below, c) & kRuleTop));
                    if (ruled && adjacent && sameBlock(above, c, below, c)) {
                        ruled = false;
                    }
                }
                if (ruled && runStart == 0) {
                    runStart = c;
                } else if (!ruled && runStart > 0) {
                    surface_.line(x(columnX_[runStart - 1]), y(rowY_[i]), x(columnX_[c - 1]),
                                  y(rowY_[i]));
                    runStart = 0;
                }
            }
        }
    }

    // Boundary b is the right edge of column b, and 0 is the left edge of column 1. Runs go down
    // the displayed rows and are suppressed where both sides lie in one block. runStart ==
    // rows_.size() means no open run, and i == rows_.size() closes the last run at the bottom of
    // the page.
    void verticalRules() {
        useRulePen();
        const int columns = grid_.columnCount();
        for (int boundary = 0; boundary <= columns; ++boundary) {
            std::size_t runStart = rows_.size();
            for (std::size_t i = 0; i <= rows_.size(); ++i) {
                bool ruled = false;
                if (i < rows_.size()) {
                    const int r = rows_[i];
                    ruled = (boundary > 0 && (grid_.rules(r, boundary) & kRuleRight)) ||
                            (boundary < columns && (grid_.rules(r, boundary + 1) & kRuleLeft));
                    if (ruled && boundary > 0 && boundary < columns &&
                        sameBlock(r, boundary, r, boundary + 1)) {
                        ruled = false;
                    }
                }
                if (ruled && runStart == rows_.size()) {
                    runStart = i;
                } else if (!ruled && runStart < rows_.size()) {
                    surface_.line(x(columnX_[boundary]), y(rowY_[runStart]), x(columnX_[boundary]),
                                  y(rowY_[i]));
                    runStart = rows_.size();
                }
            }
        }
    }

    const ReportGrid& grid_;
    double scale_;
    Surface& surface_;
    int originX_ = 0;
    int originY_ = 0;
    std::vector<double> columnX_;
    // Grid row numbers in display order; they may jump from the last header row to the page's
    // first body row.
    std::vector<int> rows_;
    std::vector<double> rowY_;
};

// Positions 1 to 3 go in the top margin and 4 to 6 in the bottom margin, at the left margin,
// centred between the margins, or at the right margin; any other position draws nothing. The
// number is placed in page units and is not scaled. With a top margin of 200 and a text height of
// 40, textY is 80. A negative result is clamped to 0.
void paintPageNumber(const ReportGrid& grid, int page, int pages, Surface& surface) {
    const ReportPrintSettings& print = grid.printSettings();
    const int position = print.pageNumberPosition;
    if (position < 1 || position > 6) {
        return;
    }
    DrawAttributes& a = surface.attributes();
    a.font = FontSpec{};
    a.font.sizePt = kPageNumberPoints;
    a.textColour = kBlack;
    a.textBackground = kNoColour;
    const QString text = reportPageNumberText(page, pages);
    const int width = surface.textWidth(text);
    const int height = surface.textHeight(text);
    const int pageWidth = grid.pageWidth() * kUnitsPerGridUnit;
    const int pageHeight = grid.pageHeight() * kUnitsPerGridUnit;
    const int left = print.leftMargin * kUnitsPerGridUnit;
    const int right = pageWidth - print.rightMargin * kUnitsPerGridUnit;
    const int column = (position - 1) % 3;
    const int textX = column == 0 ? left : column == 1 ? (left + right - width) / 2 : right - width;
    const int top = print.topMargin * kUnitsPerGridUnit;
    const int bottom = print.bottomMargin * kUnitsPerGridUnit;
    // In the middle of the top or bottom margin.
    const int textY = position <= 3 ? (top - height) / 2 : pageHeight - (bottom + height) / 2;
    surface.writeText(textX, std::max(0, textY), text);
}

}  // namespace

QString reportPageNumberText(int page, int pages) {
    return QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
}

// page counts from 0, while the printed page number counts from 1.
void paintReportPage(const ReportGrid& grid, const ReportPagination& pagination, int page,
                     Surface& surface) {
    if (page < 0 || page >= static_cast<int>(pagination.pages.size())) {
        return;
    }
    PagePainter(grid, pagination, surface).paint(pagination.pages[page]);
    paintPageNumber(grid, page + 1, static_cast<int>(pagination.pages.size()), surface);
}

// Paper comes from the grid and orientation setting 1 means landscape, with any other value
// portrait. Every page after the first starts with newPage(), and a cancelled job is checked after
// each page. pagesPrinted is written only when the whole job ends without failure.
bool printReport(const ReportGrid& grid, PrinterSurface& printer, int* pagesPrinted) {
    const ReportPagination pagination = paginate(grid);
    const PaperSize paper = grid.portraitPaper();
    const PageOrientation orientation = grid.printSettings().orientation == 1
                                            ? PageOrientation::Landscape
                                            : PageOrientation::Portrait;
    if (!printer.startPrint(paper.widthTenthMm, paper.heightTenthMm, orientation)) {
        return false;
    }
    const int pages = static_cast<int>(pagination.pages.size());
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            printer.newPage();
        }
        paintReportPage(grid, pagination, page, printer);
        if (printer.jobCancelled()) {
            printer.cancelPrint();
            return false;
        }
    }
    if (!printer.endPrint()) {
        return false;
    }
    if (pagesPrinted) {
        *pagesPrinted = pages;
    }
    return true;
}

}  // namespace cm
