#pragma once
// Fills the report grid from the reported rows and a request: columns, data, formula values,
// the totals or statistics row, header and footer lines, rules, colours, title, remark and the
// print settings. Plain logic on the grid model; the user is asked and told through Dialogs.

#include "composer/reports/grid/report_grid.h"
#include "composer/reports/report_request.h"

class QWidget;

namespace cm {

class Dialogs;
class ReportSource;

enum class BuildOutcome {
    Built,
    NotReportStyle,  // told "非报表型列表框，不能预览"
    NoTemplate,      // told "找不到打印表格模板！"
    Cancelled,       // the scaling question was answered Cancel
};

inline const QString kReportHint = QStringLiteral("提示");
inline const QString kReportError = QStringLiteral("错误");
inline const QString kReportQuestion = QStringLiteral("询问");

BuildOutcome fillReportGrid(const ReportSource& source, const ReportRequest& request,
                            ReportGrid& grid, Dialogs& dialogs, QWidget* parent = nullptr);

}  // namespace cm
