#pragma once
// The report's paper list, in the order of its drop-down.

#include <array>

namespace cm {

struct ReportPaper {
    const char16_t* name;
    int widthTenthMm;  // portrait; 0 for the printer's default paper
    int heightTenthMm;
    int windowsCode;  // DMPAPER_*, for the printer driver on Windows
};

inline constexpr std::array<ReportPaper, 9> kReportPapers = {{
    {u"默认纸", 0, 0, 0},
    {u"A3纸(297x420毫米)", 2970, 4200, 8},
    {u"A4纸(210x297毫米)", 2100, 2970, 9},
    {u"A5纸(148x210毫米)", 1480, 2100, 11},
    {u"B4纸(250x354毫米)", 2500, 3540, 12},
    {u"B5纸(182x257毫米)", 1820, 2570, 13},
    {u"四开(215x275毫米)", 2150, 2750, 15},
    {u"十六开(146x215毫米)", 1460, 2150, 93},
    {u"三十二开(97x151毫米)", 970, 1510, 94},
}};

struct PaperSize {
    int widthTenthMm;
    int heightTenthMm;
};

// Portrait size of a list index; index 0 (or one out of the list) is the default printer's paper,
// A4 when there is no printer.
PaperSize reportPaperSize(int index);

}  // namespace cm
