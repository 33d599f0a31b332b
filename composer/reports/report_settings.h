#pragma once
// The report settings kept between sessions under "打印设置" of the settings store (the registry
// key software\打印设置 on Windows): numbers as integers, yes/no as the texts "真" and "假",
// colours as Windows COLORREF values (red in the low byte).

#include <QString>

#include "composer/platform/drawing/surface.h"

namespace cm {

class SettingsStore;

struct ReportSettings {
    QString title;
    QString header;
    QString footer;
    QString remark;
    int pageNumberPosition = 0;
    int paper = 0;
    QString fontSize = QStringLiteral("30");
    QString rowsPerPage;
    bool serial = false;
    int orientation = 0;  // 0 portrait, 1 landscape
    bool centre = false;
    bool defaultColour = false;
    bool builtInColour = false;
    bool customRows = false;
    bool customColumns = false;
    Rgb rowTitle = kWhite;
    Rgb oddRow = kWhite;
    Rgb evenRow = kWhite;
    Rgb columnTitle = kWhite;
    Rgb oddColumn = kWhite;
    Rgb evenColumn = kWhite;
};

// True when the store says the values are to be loaded (ID = 1).
bool reportSettingsSaved(const SettingsStore& store);
// The stored values; a missing value reads as empty text, 0 or "no".
ReportSettings loadReportSettings(const SettingsStore& store);
// Every value and ID = 1.
void saveReportSettings(SettingsStore& store, const ReportSettings& settings);
// Only ID = 0: the stored values stay but are not loaded.
void forgetReportSettings(SettingsStore& store);

// 0xRRGGBB to and from a COLORREF.
unsigned int toColorRef(Rgb colour);
Rgb fromColorRef(unsigned int colorRef);

}  // namespace cm
