#pragma once
// The report grid: a table of cells with text, placement, face, size, bold, colours and four
// edge rules; merged blocks; row heights and column widths; header rows repeated on every page;
// and the print settings of its pages. Lengths and font sizes in tenths of a millimetre. Rows
// and columns count from 1. A plain model: pages are painted from it by the page painter.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "composer/platform/drawing/surface.h"
#include "composer/reports/grid/report_paper.h"

namespace cm {

// Text placement in a 3 x 3 grid, row by row: 1 top-left ... 5 centre ... 9 bottom-right.
inline constexpr int kTopLeft = 1;
inline constexpr int kCentre = 5;
inline constexpr int kMiddleLeft = 4;
inline constexpr int kMiddleRight = 6;
inline constexpr int kBottomLeft = 7;

// Rule masks for a block: its outer edges and the rules between its rows and its columns.
inline constexpr int kRuleLeft = 1;
inline constexpr int kRuleTop = 2;
inline constexpr int kRuleRight = 4;
inline constexpr int kRuleBottom = 8;
inline constexpr int kRuleInnerHorizontal = 16;
inline constexpr int kRuleInnerVertical = 32;
inline constexpr int kRulesAll = 63;

struct GridBlock {
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

struct CellStyle {
    QString face = QStringLiteral("宋体");
    int size = 30;  // tenths of a millimetre, as a point size times 3.3
    bool bold = false;
    Rgb textColour = kBlack;
    Rgb backColour = kNoColour;  // none
    int position = kCentre;

    bool operator==(const CellStyle&) const = default;
};

struct ReportPrintSettings {
    int paper = 0;        // 0 the printer's default, 1-8 the report paper list
    int orientation = 0;  // 1 landscape, anything else portrait
    int leftMargin = 100;
    int topMargin = 50;
    int rightMargin = 100;
    int bottomMargin = 100;
    int pageNumberPosition = 0;  // 0 none, 1-3 top left/centre/right, 4-6 bottom
    int rowsPerPage = 0;         // 0 not set
    int scale = 100;             // percent, or kFitWidth
    // A paper chosen in the page set-up that is none of the list, portrait, 0.1 mm; empty when the
    // paper index holds.
    int customPaperWidth = 0;
    int customPaperHeight = 0;

    bool operator==(const ReportPrintSettings&) const = default;
};

inline constexpr int kFitWidth = -1;

class ReportGrid {
public:
    ReportGrid();

    // The built-in template of 3 rows x 2 columns. Always succeeds here.
    bool loadTemplate();

    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    int columnCount() const { return static_cast<int>(columnWidths_.size()); }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    const CellStyle& style(int row, int column) const;
    // Rules of one cell as a mask of kRuleLeft, kRuleTop, kRuleRight, kRuleBottom.
    int rules(int row, int column) const;

    // The block becomes one cell drawn with its top-left cell's text and style.
    void merge(const GridBlock& block);
    // The merged block a cell belongs to, or the cell alone.
    GridBlock blockOf(int row, int column) const;

    void setPosition(const GridBlock& block, int position);
    void setFace(const GridBlock& block, const QString& face);
    void setFontSize(const GridBlock& block, int size);
    void setBold(const GridBlock& block, bool bold);
    void setTextColour(const GridBlock& block, Rgb colour);
    void setBackColour(const GridBlock& block, Rgb colour);
    void addRules(const GridBlock& block, int mask);
    void removeRules(const GridBlock& block, int mask);

    int rowHeight(int row) const { return rowHeights_.at(row - 1); }
    void setRowHeight(int row, int height);
    void setRowHeights(int firstRow, int lastRow, int height);
    int columnWidth(int column) const { return columnWidths_.at(column - 1); }
    void setColumnWidth(int column, int width);
    int totalWidth() const;

    // New columns before `position` (columnCount() + 1 appends).
    void insertColumns(int position, int count);
    void deleteColumns(int position, int count);
    void appendRows(int count);
    // A new row at the position; beyond rowCount() + 1 nothing happens.
    void insertRow(int position);
    // Several rows at once, each position as insertRow would take it after the ones before:
    // one pass over the table however many rows come in. Returns where the new rows ended up,
    // in ascending order.
    std::vector<int> insertRows(const std::vector<int>& positions);

    void setHeaderRows(int count) { headerRows_ = count; }
    int headerRows() const { return headerRows_; }

    // A row that closes its page: the next row starts a new one, and the row itself is not
    // counted among the rows per page.
    void setPageFooter(int row, bool footer);
    bool isPageFooter(int row) const;

    const ReportPrintSettings& printSettings() const { return print_; }
    void setPrintSettings(const ReportPrintSettings& settings);
    // The paper of the settings as it is fed, before turning for the orientation.
    PaperSize portraitPaper() const;
    // The paper for the settings, turned for the orientation, in 0.1 mm.
    int pageWidth() const;
    int pageHeight() const;
    // Inside the margins.
    int printableWidth() const;
    int printableHeight() const;

    // While detached, changes reach nobody; re-attaching tells the listener once.
    void detach() { ++detached_; }
    void attach();
    bool attached() const { return detached_ == 0; }
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    struct Cell {
        QString text;
        std::uint16_t style = 0;
        std::uint8_t rules = 0;
        bool covered = false;
        // Anchor: the block's size; covered: how far up and left its anchor is.
        std::uint16_t rowSpan = 1;
        std::uint16_t columnSpan = 1;
    };
    using Row = std::vector<Cell>;

    Cell& cell(int row, int column);
    const Cell& cell(int row, int column) const;
    Row newRow() const;
    std::uint16_t styleIndex(const CellStyle& style);
    void restyle(const GridBlock& block, const std::function<void(CellStyle&)>& change);
    void changed();

    std::vector<Row> rows_;
    std::vector<int> rowHeights_;
    std::vector<std::uint8_t> rowFlags_;
    std::vector<int> columnWidths_;
    std::vector<CellStyle> styles_;
    int headerRows_ = 0;
    ReportPrintSettings print_;
    int detached_ = 0;
    std::function<void()> listener_;
};

}  // namespace cm
