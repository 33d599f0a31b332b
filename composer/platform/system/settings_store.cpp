/*
 * Backs SettingsStore with one QSettings owned for the store's whole life. On Windows this is the
 * native format at HKEY_CURRENT_USER\Software; elsewhere it is an INI file in the generic config
 * folder, or an INI at a given path. Every setValue writes through with sync at once.
 */
#include "composer/platform/system/settings_store.h"

#include <QStandardPaths>

namespace cm {

namespace {

QSettings::Format defaultFormat() {
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    return QSettings::IniFormat;
#endif
}

}  // namespace

QString QtSettingsStore::defaultLocation() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\Software");
#else
    // A missing file or folder here simply reads as no settings until the first write.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/codemaker/codemaker.ini");
#endif
}

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(defaultLocation(), defaultFormat())) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

QVariant QtSettingsStore::value(const QString& key, const QVariant& fallback) const {
    // Returns fallback when the key is not stored.
    return settings_->value(key, fallback);
}

void QtSettingsStore::setValue(const QString& key, const QVariant& value) {
    settings_->setValue(key, value);
    // Written through at once: a later crash must not lose a setting the user saw accepted.
    settings_->sync();
}

}  // namespace cm
