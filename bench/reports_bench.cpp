// Reports of 100,000 library rows: building the grid and showing the first preview page, and
// writing every page to a PDF file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/printer_surface.h"
#include "composer/platform/ui/unattended_dialogs.h"
#include "composer/reports/grid/report_page_painter.h"
#include "composer/reports/report_builder.h"
#include "composer/reports/report_source.h"
#include "composer/reports/row_list_model.h"

namespace cm {
namespace {

// Row count shared by both benchmarks.
constexpr int kRows = 100000;
constexpr double kScreenDpi = 96;

// The library list's 13 columns in its row form, prices with their signs.
std::unique_ptr<RowListModel> libraryRows(int count) {
    // Thirteen header names and thirteen column widths, paired by position.
    auto list = std::make_unique<RowListModel>(
        QStringList{"产品编号", "条码号码", "条码类型", "厂商识别代码", "产品名称", "产品产地",
                    "等级", "数 量", "进库日期", "零售价格", "批发价格", "备注", "产品图片"},
        std::vector<int>{75, 100, 60, 85, 80, 80, 50, 45, 96, 60, 75, 100, 115});
    list->reserve(count);
    for (int i = 1; i <= count; ++i) {
        // Values vary with i: row 7 gets P7, code 69 followed by 00000000007, quantity 7, prices
        // ￥7.5 and $7, and an empty remark and picture.
        list->appendRow(
            {QStringLiteral("P%1").arg(i), QStringLiteral("69%1").arg(i, 11, 10, QLatin1Char('0')),
             QStringLiteral("EAN-13"), QStringLiteral("690123"), QStringLiteral("产品%1").arg(i),
             QStringLiteral("上海"), QStringLiteral("一级"), QString::number(i % 500),
             QStringLiteral("2011年3月7日"), QStringLiteral("￥%1.5").arg(i % 97),
             QStringLiteral("$%1").arg(i % 89), QString(), QString()});
    }
    return list;
}

// A price list as a scheduler prints it every night: serial, a formula, statistics, footer.
ReportRequest priceList() {
    ReportRequest r;
    r.title = QStringLiteral("价格表");
    r.headerParts = {QStringLiteral("Norvane科技有限公司"), QStringLiteral("价格表")};
    r.footerParts = {QStringLiteral("2011年3月7日")};
    // Picks list columns by index: 0, 1, 4, 7, 9 and 10 of the thirteen above.
    r.columns = {0, 1, 4, 7, 9, 10};
    r.serial = true;
    r.paper = 2;
    // The formula refers to columns by their header text as written in libraryRows, including the
    // space in 数 量.
    r.formulaColumns = {{QStringLiteral("金额"), QStringLiteral("[数 量]*[零售价格]")}};
    r.totals = TotalsMode::Statistics;
    // Statistics over the quantity column and the formula column, named as the header and the
    // formula give them.
    r.statisticsNames = {QStringLiteral("数 量"), QStringLiteral("金额")};
    return r;
}

void BM_BuildAndShowFirstPage(benchmark::State& state) {
    const auto list = libraryRows(kRows);
    const ReportRequest request = priceList();
    // Grid building, pagination and painting of page 0 all happen inside the loop, so one
    // iteration is the full cost of first showing the report.
    for (auto _ : state) {
        ReportGrid grid;
        UnattendedDialogs dialogs;
        fillReportGrid(ReportSource(*list), request, grid, dialogs);
        const ReportPagination pagination = paginate(grid);
        ImageSurface page(794, 1123, kScreenDpi);  // A4 at the screen's resolution
        page.clear();
        paintReportPage(grid, pagination, 0, page);
        benchmark::DoNotOptimize(page.image());
        // The page count is overwritten each iteration and shows the last one.
        state.counters["pages"] = static_cast<double>(pagination.pages.size());
    }
}
BENCHMARK(BM_BuildAndShowFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteAllPagesToPdf(benchmark::State& state) {
    const auto list = libraryRows(kRows);
    // The grid is built once before the loop, so only printing is timed.
    ReportGrid grid;
    UnattendedDialogs dialogs;
    fillReportGrid(ReportSource(*list), priceList(), grid, dialogs);
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new surface each iteration writes to the same file path.
        PrinterSurface pdf(dir.filePath(QStringLiteral("report.pdf")));
        int pages = 0;
        // printReport reports its page count through the pointer, and the counter takes it.
        printReport(grid, pdf, &pages);
        state.counters["pages"] = pages;
    }
}
// A single iteration, since each pass writes every page of the 100,000 rows.
BENCHMARK(BM_WriteAllPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace cm
