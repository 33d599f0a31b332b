#pragma once
// The password store "admin.edb" of the data folder: one record with the login password and the
// query password, each kept only as a salted Argon2id hash of the trimmed text. The store's own
// table password and the two initial passwords are settings with their shipped values.

#include <QByteArray>
#include <QString>

#include "composer/library/data_folder.h"

namespace cm {

class RecordDatabase;
class SettingsStore;

inline const QString kPasswordAlias = QStringLiteral("admin");
inline const QString kStorePasswordKey = QStringLiteral("library/passwordStorePassword");
inline const QString kStorePasswordShipped = QStringLiteral("kq708wnfp");
inline const QString kInitialLoginKey = QStringLiteral("library/initialLoginPassword");
inline const QString kInitialLoginShipped = QStringLiteral("590217");
inline const QString kInitialQueryKey = QStringLiteral("library/initialQueryPassword");
inline const QString kInitialQueryShipped = QStringLiteral("415203");
// The longest password, in code-page bytes.
inline constexpr int kPasswordBytes = 20;

QString storePassword(const SettingsStore& settings);
QString initialLoginPassword(const SettingsStore& settings);
QString initialQueryPassword(const SettingsStore& settings);

// An Argon2id hash string of the text trimmed at both ends (an empty text too); empty only when
// hashing failed.
QByteArray hashPassword(const QString& text);
// Whether the typed text, trimmed at both ends, is the password the hash was made of.
bool passwordMatches(const QByteArray& hash, const QString& typed);

enum class StoreState { Existed, Created, Failed };

// When "admin.edb" is missing: creates it (whole, under a temporary name first) with the hashes
// of the two initial passwords and the store password, hides it where files can be hidden, and
// writes the uninstall keys "16" and "20" into "setup.ini" of the run folder.
StoreState ensurePasswordStore(const DataFolder& folder, const SettingsStore& settings,
                               const QString& runFolder);

// The store opened as "admin" for one operation, closed again with the object.
class PasswordStore {
public:
    PasswordStore(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings);
    ~PasswordStore();
    PasswordStore(const PasswordStore&) = delete;
    PasswordStore& operator=(const PasswordStore&) = delete;

    bool isOpen() const { return open_; }
    bool loginMatches(const QString& typed) const;
    bool queryMatches(const QString& typed) const;
    // The stored query password is still the initial one of the settings.
    bool queryIsInitial() const;
    bool setLoginPassword(const QString& text);
    bool setQueryPassword(const QString& text);

private:
    QByteArray field(int position) const;
    bool setField(int position, const QString& text);

    RecordDatabase& db_;
    const SettingsStore& settings_;
    bool open_ = false;
};

}  // namespace cm
