#pragma once
// What the settings window hands the report builder for one preview. Lengths and font sizes in
// tenths of a millimetre; sizes taken from a point size are multiplied by 3.3.

#include <QString>
#include <QStringList>
#include <vector>

#include "composer/platform/drawing/surface.h"
#include "composer/reports/formula.h"

namespace cm {

inline constexpr double kSizePerPoint = 3.3;

enum class TotalsMode { None, Totals, Statistics };

// 0 no lines; 1 full grid; 2 frame and a rule under the column titles; 3 horizontal rules only;
// 4 vertical rules only.
using LineStyle = int;

struct ColourScheme {
    int mode = 0;  // 0 none, 1 built-in, 2 custom rows, 3 custom columns
    Rgb colour1 = kWhite;
    Rgb colour2 = kWhite;
    Rgb colour3 = kWhite;
};

struct TitleFont {
    QString face = QStringLiteral("宋体");
    Rgb colour = kBlack;
    bool bold = false;
    double size = 18 * kSizePerPoint;
};

struct ReportRequest {
    QString title;
    QStringList headerParts;  // at most three
    QStringList footerParts;
    QString remark;
    TitleFont titleFont;
    std::vector<int> columns;  // source columns, from 0, in list order
    bool serial = false;
    bool centre = false;
    bool landscape = false;
    int paper = 0;
    int pageNumberPosition = 0;
    LineStyle lineStyle = 1;
    int rowsPerPage = 0;
    int fontSize = 30;
    ColourScheme colours;
    TotalsMode totals = TotalsMode::None;
    QStringList statisticsNames;
    int statisticsDecimals = 2;
    bool statisticsThousands = false;
    int formulaDecimals = 2;
    bool formulaThousands = false;
    FormulaColumns formulaColumns;
};

// The parts of a header or footer field, split at "|".
QStringList reportLineParts(const QString& field);

}  // namespace cm
