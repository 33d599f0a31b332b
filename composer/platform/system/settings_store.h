#pragma once
// The settings store on QSettings: the registry under HKEY_CURRENT_USER\Software on Windows, so
// keys such as "打印设置/标题" land where the user expects them; an INI file elsewhere.

#include <QSettings>
#include <memory>

#include "composer/platform/system/services.h"

namespace cm {

class QtSettingsStore final : public SettingsStore {
public:
    // The user's own store.
    QtSettingsStore();
    // An INI file at the given path, e.g. in a test's temporary folder.
    explicit QtSettingsStore(const QString& iniPath);

    QVariant value(const QString& key, const QVariant& fallback = {}) const override;
    void setValue(const QString& key, const QVariant& value) override;

    // Where the user's store lives: a registry path or an INI file path.
    static QString defaultLocation();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace cm
