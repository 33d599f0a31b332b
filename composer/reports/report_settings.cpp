/*
 * Loads and saves the report settings as values whose keys are prefixed 打印设置/ in a SettingsStore.
 * Yes/no fields are stored as the strings kYes and kNo, and colours in a byte order with red
 * lowest. The key ID marks whether a set was saved: saveReportSettings writes 1, and
 * forgetReportSettings writes 0 without removing the other values, so reportSettingsSaved turns
 * false while the old values stay in the store.
 */
#include "composer/reports/report_settings.h"

#include "composer/platform/system/services.h"

namespace cm {

namespace {

const QString kYes = QStringLiteral("真");
const QString kNo = QStringLiteral("假");

QString key(const char16_t* name) { return QStringLiteral("打印设置/") + QString::fromUtf16(name); }

int number(const SettingsStore& store, const char16_t* name) {
    return store.value(key(name)).toInt();
}

QString text(const SettingsStore& store, const char16_t* name) {
    return store.value(key(name)).toString();
}

// Any text other than exactly kYes, including a missing key, reads as false.
bool yes(const SettingsStore& store, const char16_t* name) { return text(store, name) == kYes; }

// The stored number is converted back from the saved byte order.
Rgb colour(const SettingsStore& store, const char16_t* name) {
    return fromColorRef(store.value(key(name)).toUInt());
}

}  // namespace

// Swaps the red and blue bytes: 0x112233 becomes 0x332211. fromColorRef does the same swap, so a
// saved colour loads unchanged.
unsigned int toColorRef(Rgb c) { return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16); }

Rgb fromColorRef(unsigned int c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// A missing ID reads as 0 here, as does one reset by forgetReportSettings.
bool reportSettingsSaved(const SettingsStore& store) { return number(store, u"ID") == 1; }

ReportSettings loadReportSettings(const SettingsStore& store) {
    ReportSettings s;
    s.title = text(store, u"标题");
    s.header = text(store, u"页眉");
    s.footer = text(store, u"页脚");
    s.remark = text(store, u"备注");
    s.pageNumberPosition = number(store, u"页号位置");
    s.paper = number(store, u"纸张");
    // Font size and rows per page are read as text, not numbers.
    s.fontSize = text(store, u"字体大小");
    s.rowsPerPage = text(store, u"每页行数");
    s.serial = yes(store, u"增加序号");
    s.orientation = number(store, u"纸张方向");
    s.centre = yes(store, u"居中打印");
    s.defaultColour = yes(store, u"默认色");
    s.builtInColour = yes(store, u"自配色");
    s.customRows = yes(store, u"自定义行");
    s.customColumns = yes(store, u"自定义列");
    s.rowTitle = colour(store, u"行标");
    s.oddRow = colour(store, u"奇行");
    s.evenRow = colour(store, u"偶行");
    s.columnTitle = colour(store, u"列标");
    s.oddColumn = colour(store, u"奇列");
    s.evenColumn = colour(store, u"偶列");
    return s;
}

void saveReportSettings(SettingsStore& store, const ReportSettings& s) {
    auto put = [&](const char16_t* name, const QVariant& value) {
        store.setValue(key(name), value);
    };
    auto flag = [&](const char16_t* name, bool value) { put(name, value ? kYes : kNo); };
    auto paint = [&](const char16_t* name, Rgb value) { put(name, toColorRef(value)); };
    // ID 1 is written first and marks the set as saved for reportSettingsSaved.
    put(u"ID", 1);
    put(u"标题", s.title);
    put(u"页眉", s.header);
    put(u"页脚", s.footer);
    put(u"备注", s.remark);
    put(u"页号位置", s.pageNumberPosition);
    put(u"纸张", s.paper);
    put(u"字体大小", s.fontSize);
    put(u"每页行数", s.rowsPerPage);
    flag(u"增加序号", s.serial);
    put(u"纸张方向", s.orientation);
    flag(u"居中打印", s.centre);
    flag(u"默认色", s.defaultColour);
    flag(u"自配色", s.builtInColour);
    flag(u"自定义行", s.customRows);
    flag(u"自定义列", s.customColumns);
    paint(u"行标", s.rowTitle);
    paint(u"奇行", s.oddRow);
    paint(u"偶行", s.evenRow);
    paint(u"列标", s.columnTitle);
    paint(u"奇列", s.oddColumn);
    paint(u"偶列", s.evenColumn);
}

// Only the marker is reset; the titles, sizes and colours stay in the store.
void forgetReportSettings(SettingsStore& store) { store.setValue(key(u"ID"), 0); }

}  // namespace cm
