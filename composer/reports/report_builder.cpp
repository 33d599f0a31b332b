/*
 * Turns the rows of a report-style list into a printable table on a ReportGrid loaded from its
 * template, then sets its print settings. fillReportGrid makes a Builder whose run() checks the
 * source, gathers the chosen rows and loads the template. It then lays the grid out in a fixed
 * sequence: columns and data, formula columns, the totals or statistics row, header line, rules,
 * colours, sizes, footer rows, title and remark. Row 1 holds the title, row 2 the header line, row
 * 3 the column titles, rows 4 to n+3 the data and, with totals, row n+4 the totals row; every step
 * before footers() addresses cells by this layout. Messages and the scaling question go through
 * Dialogs, owned by parent.
 */
#include "composer/reports/report_builder.h"

#include <algorithm>

#include "composer/platform/text/text_numbers.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/reports/report_lines.h"
#include "composer/reports/report_number.h"
#include "composer/reports/report_source.h"

namespace cm {

namespace {

constexpr int kSerialWidth = 100;
// A source column 80 pixels wide becomes a grid column 200 wide.
constexpr double kWidthPerPixel = 2.5;
constexpr int kLineSize = 30;
constexpr int kPrintMargin = 180;
constexpr int kRemarkLastRowHeight = 150;
constexpr Rgb kBuiltInTitle = 0xDEDFCE;  // RGB(222, 223, 206)
constexpr Rgb kBuiltInRows = 0xEFEFDE;   // RGB(239, 239, 222)

class Builder {
public:
    Builder(const ReportSource& source, const ReportRequest& request, ReportGrid& grid,
            Dialogs& dialogs, QWidget* parent)
        : source_(source), request_(request), grid_(grid), dialogs_(dialogs), parent_(parent) {}

    // Returns NotReportStyle or NoTemplate after telling the user, Cancelled when the scaling
    // question is refused, and Built otherwise.
    BuildOutcome run() {
        if (!source_.reportStyle()) {
            dialogs_.message(parent_, QStringLiteral("非报表型列表框，不能预览"),
                             MessageIcon::Information, kReportHint);
            return BuildOutcome::NotReportStyle;
        }
        // Rows are gathered before the template loads, so n() is fixed for every later step.
        gatherRows();
        if (!grid_.loadTemplate()) {
            dialogs_.message(parent_, QStringLiteral("找不到打印表格模板！"), MessageIcon::Stop,
                             kReportError);
            return BuildOutcome::NoTemplate;
        }
        // The template's first cell size is read before any edit can change it; footers() uses it
        // to measure an automatic page.
        const int firstCellSize = grid_.style(1, 1).size;
        // Every grid edit below falls between detach() and attach().
        grid_.detach();
        columns();
        dataRows();
        // formulas() reads the data cells back from the grid, so it must follow dataRows();
        // totalsRow() follows it, so statistics can also sum formula columns.
        formulas();
        totalsRow();
        headerLine();
        rules();
        colours();
        sizes();
        // footers() runs after sizes() because it needs the data row height, and after rules() and
        // colours() because inserting footer rows shifts the row layout those steps address.
        footers(firstCellSize);
        titleRow();
        remarkRows();
        grid_.attach();
        return printSettings() ? BuildOutcome::Built : BuildOutcome::Cancelled;
    }

private:
    int n() const { return static_cast<int>(rows_.size()); }
    // Example: 10 data rows with totals give a last table row of 14, and 13 without totals; with
    // no rows and no totals it is 3, the title row.
    int lastTableRow() const { return n() + 3 + (hasTotals() ? 1 : 0); }
    bool hasTotals() const { return request_.totals != TotalsMode::None; }
    // The chosen source columns, plus one for the serial number when asked.
    int dataColumns() const {
        return static_cast<int>(request_.columns.size()) + (request_.serial ? 1 : 0);
    }
    int allColumns() const { return grid_.columnCount(); }
    GridBlock wholeRow(int row) const { return {row, 1, row, allColumns()}; }

    // With check boxes only the ticked rows, their chosen cells gathered in one pass.
    void gatherRows() {
        // Without check boxes every source row is reported.
        const bool ticked = source_.hasCheckBoxes();
        for (int r = 0; r < source_.rowCount(); ++r) {
            if (ticked && !source_.checked(r)) {
                continue;
            }
            QStringList cells;
            cells.reserve(static_cast<qsizetype>(request_.columns.size()));
            for (int column : request_.columns) {
                // Cells follow request_.columns order, so index c of a row belongs to the c-th
                // chosen column.
                cells.append(source_.cell(r, column));
            }
            rows_.push_back(std::move(cells));
        }
    }

    void columns() {
        // The template's first column is kept and the other data columns are inserted after it;
        // rows are appended for the data and, if asked, the totals row.
        grid_.insertColumns(2, dataColumns() - 1);
        grid_.appendRows(n() + (hasTotals() ? 1 : 0));
        int column = 1;
        if (request_.serial) {
            grid_.setColumnWidth(column, kSerialWidth);
            grid_.setText(3, column, QStringLiteral("序号"));
            ++column;
        }
        for (int source : request_.columns) {
            grid_.setColumnWidth(column,
                                 static_cast<int>(kWidthPerPixel * source_.widthPixels(source)));
            grid_.setText(3, column, source_.title(source));
            // With no rows the range 4..3 would be inverted, so it is skipped.
            if (n() > 0) {
                grid_.setPosition({4, column, n() + 3, column}, source_.position(source));
            }
            ++column;
        }
    }

    void dataRows() {
        // When column 1 holds the serial number, data cells move one column right: chosen cell 0
        // of a row goes to column 2.
        const int offset = request_.serial ? 1 : 0;
        for (int i = 0; i < n(); ++i) {
            if (request_.serial) {
                grid_.setText(i + 4, 1, QString::number(i + 1));
            }
            for (qsizetype c = 0; c < rows_[i].size(); ++c) {
                grid_.setText(i + 4, static_cast<int>(c) + 1 + offset, rows_[i][c]);
            }
        }
    }

    void formulas() {
        // k counts the columns before the grid's last one; those hold the titles and data, and
        // formula values go into new columns directly after them.
        const int k = allColumns() - 1;
        const int count = static_cast<int>(request_.formulaColumns.size());
        if (count > 0) {
            grid_.insertColumns(k + 1, count);
            for (int j = 0; j < count; ++j) {
                grid_.setText(3, k + 1 + j, request_.formulaColumns[j].name);
            }
        }
        // The grid's last column is deleted whether or not formula columns were added.
        grid_.deleteColumns(allColumns(), 1);
        if (count > 0) {
            QStringList titles;
            // Titles and cells are gathered over the same k columns, so the title at index c names
            // the cell at index c of each row.
            for (int c = 1; c <= k; ++c) {
                titles.append(grid_.text(3, c));
            }
            for (int r = 4; r <= n() + 3; ++r) {
                QStringList cells;
                for (int c = 1; c <= k; ++c) {
                    cells.append(grid_.text(r, c));
                }
                for (int j = 0; j < count; ++j) {
                    const QString value =
                        evaluateFormula(request_.formulaColumns[j].formula, titles, cells);
                    grid_.setText(
                        r, k + 1 + j,
                        formatReportNumber(reportCellNumber(value), request_.formulaDecimals,
                                           request_.formulaThousands));
                }
            }
            if (n() > 0) {
                grid_.setPosition({4, k + 1, n() + 3, k + count}, kCentre);
            }
        }
        // Serial numbers are centred here, once the columns are final.
        if (request_.serial && n() > 0) {
            grid_.setPosition({4, 1, n() + 3, 1}, kCentre);
        }
    }

    void totalsRow() {
        const int row = n() + 4;
        if (request_.totals == TotalsMode::Totals) {
            grid_.merge(wholeRow(row));
            // Example: with 12 data rows the merged row reports 12 records.
            grid_.setText(row, 1, QStringLiteral(" 合计共 %1 条记录").arg(n()));
        } else if (request_.totals == TotalsMode::Statistics) {
            // Columns named by no statistic keep the dashes.
            grid_.setText(row, 1, QStringLiteral("统计"));
            for (int c = 2; c <= allColumns(); ++c) {
                grid_.setText(row, c, QStringLiteral("-----"));
            }
            for (const QString& name : request_.statisticsNames) {
                for (int c = 1; c <= allColumns(); ++c) {
                    // Names are matched against the titles in row 3; every column carrying a name
                    // gets its own sum, and a match on column 1 replaces the label.
                    if (grid_.text(3, c) != name) {
                        continue;
                    }
                    double sum = 0;
                    for (int r = 4; r <= n() + 3; ++r) {
                        // reportCellNumber reads each cell, so currency signs and thousands
                        // separators do not stop a sum.
                        sum += reportCellNumber(grid_.text(r, c));
                    }
                    grid_.setText(row, c,
                                  formatReportNumber(sum, request_.statisticsDecimals,
                                                     request_.statisticsThousands));
                }
            }
        }
    }

    ComposedLine line(const QStringList& parts, const QString& warning) {
        // Header and footer are measured against the grid's total column width; a cut line still
        // returns its shortened text.
        const ComposedLine composed = composeReportLine(parts, grid_.totalWidth());
        if (composed.cut) {
            dialogs_.message(parent_, warning, MessageIcon::Information, kReportHint);
        }
        return composed;
    }

    void headerLine() {
        grid_.merge(wholeRow(2));
        // When the parts join to nothing, row 2 stays empty but is still merged and styled.
        const bool empty = request_.headerParts.join(QString()).isEmpty();
        if (!empty) {
            grid_.setText(2, 1,
                          line(request_.headerParts,
                               QStringLiteral("页眉长度超过了列宽，页眉将会打印不完全！"))
                              .text);
        }
        grid_.setPosition(wholeRow(2), kBottomLeft);
        grid_.setBold(wholeRow(2), false);
        grid_.setFontSize(wholeRow(2), kLineSize);
    }

    void rules() {
        // table spans the column titles down to the last table row; body is the same without the
        // titles.
        const GridBlock table{3, 1, lastTableRow(), allColumns()};
        const GridBlock body{4, 1, lastTableRow(), allColumns()};
        switch (request_.lineStyle) {
            case 1:
                grid_.addRules(table, kRulesAll);
                break;
            case 2:
                // All rules are drawn first and the inner ones taken away, leaving the frame and
                // the edge between the titles and the body.
                grid_.addRules(table, kRulesAll);
                grid_.removeRules(wholeRow(3), kRuleInnerVertical);
                // With no data rows and no totals, body would start below its end, so it is
                // skipped.
                if (body.lastRow >= body.firstRow) {
                    grid_.removeRules(body, kRuleInnerHorizontal | kRuleInnerVertical);
                }
                break;
            case 3:
                grid_.addRules(table, kRulesAll);
                grid_.removeRules(table, kRuleInnerVertical);
                break;
            case 4:
                grid_.addRules(table, kRulesAll);
                grid_.removeRules(table, kRuleInnerHorizontal);
                break;
            // Style 0 and any unknown style draw no rules.
            default:
                break;
        }
    }

    void colours() {
        const ColourScheme& scheme = request_.colours;
        // Mode 0 or any value outside 1 to 3 leaves the table uncoloured.
        if (scheme.mode < 1 || scheme.mode > 3) {
            return;
        }
        // The title colour also fills the totals row.
        const Rgb title = scheme.mode == 1 ? kBuiltInTitle : scheme.colour1;
        grid_.setBackColour(wholeRow(3), title);
        if (hasTotals()) {
            grid_.setBackColour(wholeRow(lastTableRow()), title);
        }
        if (n() == 0) {
            return;
        }
        if (scheme.mode == 1) {
            grid_.setBackColour({4, 1, n() + 3, allColumns()}, kBuiltInRows);
        } else if (scheme.mode == 2) {
            for (int i = 1; i <= n(); ++i) {
                // The first data row, grid row 4, is odd and takes colour2; even rows take
                // colour3.
                grid_.setBackColour(wholeRow(i + 3), i % 2 == 1 ? scheme.colour2 : scheme.colour3);
            }
        } else {
            for (int c = 1; c <= allColumns(); ++c) {
                // Column 1 and every other odd column take colour2, the even columns colour3.
                grid_.setBackColour({4, c, n() + 3, c},
                                    c % 2 == 1 ? scheme.colour2 : scheme.colour3);
            }
        }
    }

    // Example: fontSize 30 gives title and totals rows 51 high and data rows 45 high.
    int titleRowHeight() const { return static_cast<int>(1.7 * request_.fontSize); }
    int dataRowHeight() const { return static_cast<int>(1.5 * request_.fontSize); }

    void sizes() {
        const GridBlock table{3, 1, lastTableRow(), allColumns()};
        grid_.setFontSize(table, request_.fontSize);
        grid_.setPosition(wholeRow(3), kCentre);
        grid_.setBold(wholeRow(3), true);
        grid_.setRowHeight(3, titleRowHeight());
        if (n() > 0) {
            grid_.setRowHeights(4, n() + 3, dataRowHeight());
        }
        grid_.setHeaderRows(3);
        if (hasTotals()) {
            const GridBlock totals = wholeRow(lastTableRow());
            grid_.setBold(totals, false);
            grid_.setPosition(totals, kCentre);
            grid_.setRowHeight(lastTableRow(), titleRowHeight());
        }
    }

    // Footer rows between the rows (after every r-th, or as many as fit an automatic page) and
    // one at the end; each closes its page.
    void footers(int firstCellSize) {
        // With no footer text there are no footer rows, neither between pages nor at the end.
        if (request_.footerParts.join(QString()).isEmpty()) {
            return;
        }
        const QString text =
            line(request_.footerParts, QStringLiteral("页脚长度超过了列宽，页脚将会打印不完全！"))
                .text;
        // Data rows plus the totals row, e.g. 11 for 10 data rows with totals.
        const int rows = lastTableRow() - 3;
        std::vector<int> positions;
        if (request_.rowsPerPage > 0) {
            positions = fixedFooterPositions(rows, request_.rowsPerPage);
        } else {
            // Measured on the paper, orientation and margins the report prints with.
            ReportGrid paper;
            ReportPrintSettings settings = paper.printSettings();
            settings.paper = request_.paper;
            settings.orientation = request_.landscape ? 1 : 0;
            paper.setPrintSettings(settings);
            positions = automaticFooterPositions(rows, paper.pageHeight(), kPrintMargin,
                                                 kPrintMargin, firstCellSize, grid_.rowHeight(2),
                                                 request_.fontSize, dataRowHeight());
        }
        // A footer already closing the last page is the end's footer: a second one would stand
        // alone on a page of its own.
        const bool endsWithFooter = request_.rowsPerPage > 0 && rows % request_.rowsPerPage == 0;
        // Example: 5 rows at 2 per page give positions 6 and 9; 5 % 2 is 1, so the end footer goes
        // at 8 + 1 + 2 = 11, after the last row once the other two are in. With 4 rows the footer
        // at 9 already ends the table.
        if (!endsWithFooter || positions.empty()) {
            positions.push_back(grid_.rowCount() + 1 + static_cast<int>(positions.size()));
        }
        // Each row the grid reports as inserted becomes a footer row.
        for (int row : grid_.insertRows(positions)) {
            footerRow(row, text);
        }
    }

    void footerRow(int row, const QString& text) {
        grid_.merge(wholeRow(row));
        grid_.setText(row, 1, text);
        grid_.setPosition(wholeRow(row), kTopLeft);
        grid_.setFontSize(wholeRow(row), kLineSize);
        // Its left, right, bottom and inner vertical rules are removed; a top rule is kept.
        grid_.removeRules(wholeRow(row), kRuleLeft | kRuleRight | kRuleBottom | kRuleInnerVertical);
        grid_.setPageFooter(row, true);
    }

    void titleRow() {
        // The title size is truncated: the default 18 * 3.3 = 59.4 gives size 59 and a row 177
        // high.
        const int size = static_cast<int>(request_.titleFont.size);
        grid_.merge(wholeRow(1));
        grid_.setText(1, 1, request_.title);
        grid_.setFace(wholeRow(1), request_.titleFont.face);
        grid_.setTextColour(wholeRow(1), request_.titleFont.colour);
        grid_.setBold(wholeRow(1), request_.titleFont.bold);
        grid_.setFontSize(wholeRow(1), size);
        grid_.setPosition(wholeRow(1), kCentre);
        grid_.setRowHeight(1, 3 * size);
    }

    void remarkRows() {
        if (request_.remark.isEmpty()) {
            return;
        }
        // Three rows go after everything else, footers included; the first stays empty as a gap
        // and the remark fills the other two.
        grid_.appendRows(3);
        const int second = grid_.rowCount() - 1;
        // The merged block stops one column short of the right edge but always covers column 1.
        grid_.merge({second, 1, second + 1, std::max(1, allColumns() - 1)});
        grid_.setText(second, 1, request_.remark);
        grid_.setPosition(wholeRow(second), kTopLeft);
        grid_.setFontSize(wholeRow(second), kLineSize);
        grid_.setRowHeight(second + 1, kRemarkLastRowHeight);
    }

    bool printSettings() {
        // Paper, orientation and scale 100 are applied before printableWidth is read, so the
        // comparison uses the requested paper.
        ReportPrintSettings settings = grid_.printSettings();
        settings.paper = request_.paper;
        settings.orientation = request_.landscape ? 1 : 0;
        settings.scale = 100;
        grid_.setPrintSettings(settings);
        const int printable = grid_.printableWidth();
        const int width = grid_.totalWidth();
        if (printable < width) {
            const MessageAnswer answer = dialogs_.message(
                parent_,
                QStringLiteral(
                    "列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！"),
                MessageIcon::Question, kReportQuestion, MessageButtons::OkCancel);
            if (answer != MessageAnswer::Ok) {
                // On Cancel the grid keeps the paper and orientation just set but none of the
                // settings below.
                return false;
            }
            // Settings are read again after the question, and only the scale is changed, to fit
            // the width.
            settings = grid_.printSettings();
            settings.scale = kFitWidth;
        } else {
            // Example: printable 2000 and width 1600 give (2000 + 200 - 1600) / 2 = 300 as the
            // left margin.
            settings.leftMargin =
                request_.centre ? static_cast<int>(truncToInteger((printable + 200.0 - width) / 2))
                                : kPrintMargin;
            settings.topMargin = kPrintMargin;
            settings.bottomMargin = kPrintMargin;
            settings.scale = 100;
        }
        // Also when the table is scaled: the pages keep the numbers and breaks asked for.
        settings.rowsPerPage = request_.rowsPerPage;
        settings.pageNumberPosition = request_.pageNumberPosition;
        grid_.setPrintSettings(settings);
        return true;
    }

    const ReportSource& source_;
    const ReportRequest& request_;
    ReportGrid& grid_;
    Dialogs& dialogs_;
    QWidget* parent_;
    // One QStringList per reported row, its cells in request_.columns order.
    std::vector<QStringList> rows_;
};

}  // namespace

// A field without "|" gives a single part; an empty field gives one empty part.
QStringList reportLineParts(const QString& field) { return field.split(QLatin1Char('|')); }

BuildOutcome fillReportGrid(const ReportSource& source, const ReportRequest& request,
                            ReportGrid& grid, Dialogs& dialogs, QWidget* parent) {
    // The Builder lives only for this call and holds references to the arguments.
    return Builder(source, request, grid, dialogs, parent).run();
}

}  // namespace cm
