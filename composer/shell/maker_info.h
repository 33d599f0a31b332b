#pragma once
// The maker's notice, home page and mail address: settings with shipped values, shown by the
// main window's title area and the splash.

#include <QString>

namespace cm {

class SettingsStore;

struct MakerInfo {
    QString notice;
    QString homePage;
    QString mail;
};

MakerInfo readMakerInfo(const SettingsStore& settings);

}  // namespace cm
