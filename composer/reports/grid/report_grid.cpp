/*
 * Stores the grid as rows of cells, each holding text, rule bits, merge data and an index into a
 * shared style table that styleIndex keeps free of duplicates. Row heights, row flags and column
 * widths are parallel vectors whose lengths follow the cell table's rows and columns, and
 * structural changes update them together. Mutating methods end in changed(), which calls the
 * listener unless a detach() is in force; loadTemplate detaches while it rebuilds so the listener
 * hears once.
 */
#include "composer/reports/grid/report_grid.h"

#include <algorithm>
#include <map>

#include "composer/reports/grid/report_paper.h"

namespace cm {

namespace {

constexpr int kTemplateRows = 3;
constexpr int kTemplateColumns = 2;
constexpr int kTemplateRowHeight = 59;
constexpr int kTemplateColumnWidth = 312;
constexpr std::uint8_t kFooterFlag = 1;

}  // namespace

// Style 0 is the default that every new cell's index points to, so the style table is never empty.
ReportGrid::ReportGrid() { styles_.push_back(CellStyle{}); }

bool ReportGrid::loadTemplate() {
    // Everything is reset, print settings included, and the rows are built while detached so the
    // listener is told once, on attach.
    styles_.assign(1, CellStyle{});
    rows_.clear();
    rowHeights_.clear();
    rowFlags_.clear();
    columnWidths_.assign(kTemplateColumns, kTemplateColumnWidth);
    headerRows_ = 0;
    print_ = ReportPrintSettings{};
    detach();
    appendRows(kTemplateRows);
    // Row 2 gets a bottom rule; row 3 is fully ruled, including the rule between its two cells.
    addRules({2, 1, 2, kTemplateColumns}, kRuleBottom);
    addRules({3, 1, 3, kTemplateColumns}, kRulesAll);
    attach();
    return true;
}

// Rows and columns count from 1; at() throws std::out_of_range for anything outside the table.
ReportGrid::Cell& ReportGrid::cell(int row, int column) { return rows_.at(row - 1).at(column - 1); }

const ReportGrid::Cell& ReportGrid::cell(int row, int column) const {
    return rows_.at(row - 1).at(column - 1);
}

ReportGrid::Row ReportGrid::newRow() const { return Row(columnWidths_.size()); }

QString ReportGrid::text(int row, int column) const { return cell(row, column).text; }

void ReportGrid::setText(int row, int column, const QString& text) {
    cell(row, column).text = text;
    changed();
}

const CellStyle& ReportGrid::style(int row, int column) const {
    return styles_[cell(row, column).style];
}

int ReportGrid::rules(int row, int column) const { return cell(row, column).rules; }

// The anchor stores the block's size and covered cells their distance from it. Rows 2-3, columns
// 1-2: (2,1) gets spans 2 and 2, (2,2) gets 0 and 1, (3,2) gets 1 and 1. Texts of covered cells
// are left as they were.
void ReportGrid::merge(const GridBlock& b) {
    if (b.lastRow < b.firstRow || b.lastColumn < b.firstColumn) {
        return;
    }
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
            Cell& x = cell(r, c);
            x.covered = r != b.firstRow || c != b.firstColumn;
            x.rowSpan = static_cast<std::uint16_t>(x.covered ? r - b.firstRow : b.lastRow - r + 1);
            x.columnSpan =
                static_cast<std::uint16_t>(x.covered ? c - b.firstColumn : b.lastColumn - c + 1);
        }
    }
    changed();
}

// A covered cell steps back by its offsets to the anchor, and the block then runs over the
// anchor's spans: (3,2) above leads to (2,1) and gives rows 2-3, columns 1-2.
GridBlock ReportGrid::blockOf(int row, int column) const {
    const Cell* x = &cell(row, column);
    if (x->covered) {
        row -= x->rowSpan;
        column -= x->columnSpan;
        x = &cell(row, column);
    }
    return {row, column, row + x->rowSpan - 1, column + x->columnSpan - 1};
}

// Returns the index of an equal style, appending only one not yet present; the table only grows
// until loadTemplate resets it, so stored indices stay valid.
std::uint16_t ReportGrid::styleIndex(const CellStyle& style) {
    const auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found != styles_.end()) {
        return static_cast<std::uint16_t>(found - styles_.begin());
    }
    styles_.push_back(style);
    return static_cast<std::uint16_t>(styles_.size() - 1);
}

void ReportGrid::restyle(const GridBlock& b, const std::function<void(CellStyle&)>& change) {
    // Cells of a block share few styles: each old style maps to its new one once.
    std::map<std::uint16_t, std::uint16_t> mapped;
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
            Cell& x = cell(r, c);
            auto found = mapped.find(x.style);
            if (found == mapped.end()) {
                // A copy, because styleIndex may grow styles_ and move its elements.
                CellStyle style = styles_[x.style];
                change(style);
                found = mapped.emplace(x.style, styleIndex(style)).first;
            }
            x.style = found->second;
        }
    }
    changed();
}

void ReportGrid::setPosition(const GridBlock& b, int position) {
    // Positions outside 1..9 are clamped, so 12 becomes 9.
    restyle(b, [&](CellStyle& s) { s.position = std::clamp(position, 1, 9); });
}
void ReportGrid::setFace(const GridBlock& b, const QString& face) {
    restyle(b, [&](CellStyle& s) { s.face = face; });
}
void ReportGrid::setFontSize(const GridBlock& b, int size) {
    restyle(b, [&](CellStyle& s) { s.size = size; });
}
void ReportGrid::setBold(const GridBlock& b, bool bold) {
    restyle(b, [&](CellStyle& s) { s.bold = bold; });
}
void ReportGrid::setTextColour(const GridBlock& b, Rgb colour) {
    restyle(b, [&](CellStyle& s) { s.textColour = colour; });
}
void ReportGrid::setBackColour(const GridBlock& b, Rgb colour) {
    restyle(b, [&](CellStyle& s) { s.backColour = colour; });
}

namespace {

// The cell edges a block mask touches at (r, c) of the block.
int edgesOf(const GridBlock& b, int r, int c, int mask) {
    int edges = 0;
    if ((mask & kRuleLeft) && c == b.firstColumn) edges |= kRuleLeft;
    if ((mask & kRuleRight) && c == b.lastColumn) edges |= kRuleRight;
    if ((mask & kRuleTop) && r == b.firstRow) edges |= kRuleTop;
    if ((mask & kRuleBottom) && r == b.lastRow) edges |= kRuleBottom;
    if (mask & kRuleInnerHorizontal) {
        if (r > b.firstRow) edges |= kRuleTop;
        if (r < b.lastRow) edges |= kRuleBottom;
    }
    if (mask & kRuleInnerVertical) {
        if (c > b.firstColumn) edges |= kRuleLeft;
        if (c < b.lastColumn) edges |= kRuleRight;
    }
    return edges;
}

}  // namespace

void ReportGrid::addRules(const GridBlock& b, int mask) {
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
            cell(r, c).rules |= static_cast<std::uint8_t>(edgesOf(b, r, c, mask));
        }
    }
    changed();
}

// Only cells inside the block change, so a matching edge held by a neighbour outside it, such as
// the bottom rule above for kRuleTop, stays.
void ReportGrid::removeRules(const GridBlock& b, int mask) {
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
            cell(r, c).rules &= static_cast<std::uint8_t>(~edgesOf(b, r, c, mask));
        }
    }
    changed();
}

void ReportGrid::setRowHeight(int row, int height) {
    rowHeights_.at(row - 1) = height;
    changed();
}

void ReportGrid::setRowHeights(int firstRow, int lastRow, int height) {
    for (int r = firstRow; r <= lastRow; ++r) {
        rowHeights_.at(r - 1) = height;
    }
    changed();
}

void ReportGrid::setColumnWidth(int column, int width) {
    columnWidths_.at(column - 1) = width;
    changed();
}

int ReportGrid::totalWidth() const {
    int total = 0;
    for (int w : columnWidths_) {
        total += w;
    }
    return total;
}

void ReportGrid::insertColumns(int position, int count) {
    if (position < 1 || position > columnCount() + 1 || count <= 0) {
        return;
    }
    // New columns take the template width and default cells in every row.
    columnWidths_.insert(columnWidths_.begin() + (position - 1), count, kTemplateColumnWidth);
    for (Row& row : rows_) {
        row.insert(row.begin() + (position - 1), count, Cell{});
    }
    changed();
}

void ReportGrid::deleteColumns(int position, int count) {
    if (position < 1 || position > columnCount() || count <= 0) {
        return;
    }
    // The range stops at the last column: deleting 5 from column 2 of 3 removes columns 2 and 3.
    const int last = std::min(columnCount(), position + count - 1);
    columnWidths_.erase(columnWidths_.begin() + (position - 1), columnWidths_.begin() + last);
    for (Row& row : rows_) {
        row.erase(row.begin() + (position - 1), row.begin() + last);
    }
    changed();
}

void ReportGrid::appendRows(int count) {
    for (int i = 0; i < count; ++i) {
        rows_.push_back(newRow());
        rowHeights_.push_back(kTemplateRowHeight);
        rowFlags_.push_back(0);
    }
    changed();
}

void ReportGrid::insertRow(int position) { insertRows({position}); }

std::vector<int> ReportGrid::insertRows(const std::vector<int>& positions) {
    // Where each new row ends up once all are in: a later position counts the rows before it.
    std::vector<int> finalPositions;
    // Each position is checked against the count grown so far, and earlier new rows at or after it
    // move down one. Three rows, positions {2, 2}: the first gives [2]; the second moves it to 3
    // and adds 2, so new rows land at 2 and 3 and old row 2 becomes row 4, as two insertRow(2)
    // calls would leave it. Invalid positions are skipped.
    int rows = rowCount();
    for (int p : positions) {
        if (p < 1 || p > rows + 1) {
            continue;
        }
        for (int& earlier : finalPositions) {
            if (earlier >= p) {
                ++earlier;
            }
        }
        finalPositions.push_back(p);
        ++rows;
    }
    // Nothing valid: no change and no notification.
    if (finalPositions.empty()) {
        return finalPositions;
    }
    // The shifting leaves the positions distinct, so once sorted one pass interleaves them with
    // the old rows, which are moved rather than copied.
    std::sort(finalPositions.begin(), finalPositions.end());
    std::vector<Row> newRows;
    std::vector<int> newHeights;
    std::vector<std::uint8_t> newFlags;
    newRows.reserve(rows);
    newHeights.reserve(rows);
    newFlags.reserve(rows);
    std::size_t old = 0;
    std::size_t next = 0;
    for (int r = 1; r <= rows; ++r) {
        if (next < finalPositions.size() && finalPositions[next] == r) {
            newRows.push_back(newRow());
            newHeights.push_back(kTemplateRowHeight);
            newFlags.push_back(0);
            ++next;
        } else {
            newRows.push_back(std::move(rows_[old]));
            newHeights.push_back(rowHeights_[old]);
            newFlags.push_back(rowFlags_[old]);
            ++old;
        }
    }
    rows_ = std::move(newRows);
    rowHeights_ = std::move(newHeights);
    rowFlags_ = std::move(newFlags);
    changed();
    return finalPositions;
}

void ReportGrid::setPageFooter(int row, bool footer) {
    rowFlags_.at(row - 1) = footer ? kFooterFlag : 0;
}

bool ReportGrid::isPageFooter(int row) const { return rowFlags_.at(row - 1) & kFooterFlag; }

void ReportGrid::setPrintSettings(const ReportPrintSettings& settings) {
    print_ = settings;
    changed();
}

PaperSize ReportGrid::portraitPaper() const {
    // A custom size counts only when both sides are positive; otherwise the paper index is looked
    // up.
    if (print_.customPaperWidth > 0 && print_.customPaperHeight > 0) {
        return {print_.customPaperWidth, print_.customPaperHeight};
    }
    return reportPaperSize(print_.paper);
}

int ReportGrid::pageWidth() const {
    const PaperSize paper = portraitPaper();
    // Landscape swaps the sides: a 2100 x 2970 paper is 2970 wide.
    return print_.orientation == 1 ? paper.heightTenthMm : paper.widthTenthMm;
}

int ReportGrid::pageHeight() const {
    const PaperSize paper = portraitPaper();
    return print_.orientation == 1 ? paper.widthTenthMm : paper.heightTenthMm;
}

int ReportGrid::printableWidth() const {
    // Not clamped: margins wider than the page give a negative width.
    return pageWidth() - print_.leftMargin - print_.rightMargin;
}

int ReportGrid::printableHeight() const {
    return pageHeight() - print_.topMargin - print_.bottomMargin;
}

void ReportGrid::attach() {
    // Extra attach calls are ignored; only the one that ends the outermost detach notifies,
    // whether or not anything changed meanwhile.
    if (detached_ > 0 && --detached_ == 0) {
        changed();
    }
}

void ReportGrid::changed() {
    // With no listener set, changes go unannounced.
    if (detached_ == 0 && listener_) {
        listener_();
    }
}

}  // namespace cm
