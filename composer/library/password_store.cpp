/*
 * Creates, opens and checks the password store, a one-record table whose two text fields hold
 * hashes of the login and query passwords. ensurePasswordStore builds the file when it is absent,
 * through createStoreFile, which writes the hashes of the initial passwords from the settings and
 * locks the table with the store password before moving it into place. A PasswordStore object then
 * opens that file on a caller's RecordDatabase under kPasswordAlias, reads or rewrites the first
 * record's fields, and closes the alias when destroyed. Every password, stored or typed, passes
 * through tagged before hashing or verifying, so both sides are trimmed and tagged alike.
 */
#include "composer/library/password_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "composer/library/hidden_file.h"
#include "composer/library/ini_file.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/records/record_password.h"
#include "composer/platform/system/services.h"

namespace cm {

namespace {

constexpr int kLoginField = 1;  // 登陆密码
constexpr int kQueryField = 2;  // 查询密码

QList<FieldSpec> storeFields() {
    // The width bounds what is typed; the field holds the hash of it.
    return {{QStringLiteral("登陆密码"), FieldType::Text, kPasswordBytes},
            {QStringLiteral("查询密码"), FieldType::Text, kPasswordBytes}};
}

bool createStoreFile(const DataFolder& folder, const SettingsStore& settings) {
    const QByteArray login = hashPassword(initialLoginPassword(settings));
    const QByteArray query = hashPassword(initialQueryPassword(settings));
    // An empty hash means hashing failed; no file is made then, so no store is ever created with a
    // field that cannot be verified.
    if (login.isEmpty() || query.isEmpty()) {
        return false;
    }
    // Made whole under a temporary name, so a store never exists half-made.
    const QString aside = folder.passwordStore() + QStringLiteral(".new");
    // The alias exists only inside this local database object and goes with closeAllTables below.
    const QString alias = QStringLiteral("s");
    RecordDatabase db;
    const bool made = db.createTable(aside, storeFields()) && db.openTable(aside, alias) &&
                      db.addRecord({QString::fromLatin1(login), QString::fromLatin1(query)}) &&
                      db.setTablePassword(storePassword(settings));
    // Tables are closed before the rename, whether or not creation succeeded, so the file is no
    // longer held open when it is moved or removed.
    db.closeAllTables();
    // On any failure the temporary file is removed and no store appears, so the next
    // ensurePasswordStore call, finding none, tries again.
    if (!made || !QFile::rename(aside, folder.passwordStore())) {
        QFile::remove(aside);
        return false;
    }
    return true;
}

}  // namespace

QString storePassword(const SettingsStore& settings) {
    return settings.value(kStorePasswordKey, kStorePasswordShipped).toString();
}

QString initialLoginPassword(const SettingsStore& settings) {
    return settings.value(kInitialLoginKey, kInitialLoginShipped).toString();
}

QString initialQueryPassword(const SettingsStore& settings) {
    return settings.value(kInitialQueryKey, kInitialQueryShipped).toString();
}

// The table-password hashing serves here too. It keeps no hash for an empty text, but an empty
// login password is allowed, so a fixed tag goes in front of every password before hashing.
namespace {
QString tagged(const QString& text) { return QStringLiteral("admin:") + text.trimmed(); }
}  // namespace

QByteArray hashPassword(const QString& text) { return hashTablePassword(tagged(text)); }

bool passwordMatches(const QByteArray& hash, const QString& typed) {
    // A stored field that could not be read comes back empty and then matches nothing, not even an
    // empty typed text.
    return !hash.isEmpty() && verifyTablePassword(hash, tagged(typed));
}

StoreState ensurePasswordStore(const DataFolder& folder, const SettingsStore& settings,
                               const QString& runFolder) {
    // An existing file is left as it is, readable or not; only its absence leads to creation.
    if (QFileInfo::exists(folder.passwordStore())) {
        return StoreState::Existed;
    }
    if (!createStoreFile(folder, settings)) {
        return StoreState::Failed;
    }
    // Hiding and the two setup.ini writes report nothing back: Created is returned once the file
    // itself is in place.
    hideFile(folder.passwordStore());
    const QString setup = QDir(runFolder).filePath(QStringLiteral("setup.ini"));
    const QString section = QStringLiteral("uninstall");
    setIniValue(setup, section, QStringLiteral("16"),
                QDir::toNativeSeparators(QFileInfo(folder.passwordStore()).absoluteFilePath()));
    setIniValue(setup, section, QStringLiteral("20"),
                QDir::toNativeSeparators(QFileInfo(folder.path()).absoluteFilePath()));
    return StoreState::Created;
}

PasswordStore::PasswordStore(RecordDatabase& db, const DataFolder& folder,
                             const SettingsStore& settings)
    : db_(db), settings_(settings) {
    // The store counts as open only when the file exists, opens with the store password, and has
    // at least one record and at least the two password fields; every later read or write checks
    // open_ first.
    open_ = QFileInfo::exists(folder.passwordStore()) &&
            db_.openTable(folder.passwordStore(), kPasswordAlias, storePassword(settings)) &&
            db_.recordCount() >= 1 && db_.fieldCount() >= kQueryField;
}

// The alias is closed whatever the constructor managed to open.
PasswordStore::~PasswordStore() { db_.closeTable(kPasswordAlias); }

QByteArray PasswordStore::field(int position) const {
    // The table is made current again on each read, as the database may hold other tables; the
    // passwords are always in record 1.
    if (!open_ || !db_.setCurrentTable(kPasswordAlias) || !db_.goToRecord(1)) {
        return {};
    }
    return db_.readField(position).toLatin1();
}

bool PasswordStore::setField(int position, const QString& text) {
    const QByteArray hash = hashPassword(text);
    // Hashing happens before the store is touched, so a failed hash leaves both fields as they
    // were.
    if (hash.isEmpty() || !open_ || !db_.setCurrentTable(kPasswordAlias) || !db_.goToRecord(1)) {
        return false;
    }
    QVariantList values{QVariant(), QVariant()};
    // Position is 1 or 2: position 1 puts the hash at index 0, position 2 at index 1, and the
    // other slot stays a null QVariant.
    values[position - 1] = QString::fromLatin1(hash);
    return db_.modifyRecord(values);
}

bool PasswordStore::loginMatches(const QString& typed) const {
    return passwordMatches(field(kLoginField), typed);
}

bool PasswordStore::queryMatches(const QString& typed) const {
    return passwordMatches(field(kQueryField), typed);
}

bool PasswordStore::queryIsInitial() const {
    // Compared against the setting as it reads now, so changing the initial query password in the
    // settings changes this answer for an unchanged store.
    return passwordMatches(field(kQueryField), initialQueryPassword(settings_));
}

bool PasswordStore::setLoginPassword(const QString& text) { return setField(kLoginField, text); }

bool PasswordStore::setQueryPassword(const QString& text) { return setField(kQueryField, text); }

}  // namespace cm
