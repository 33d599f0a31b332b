#pragma once
// Table passwords are kept only as salted hashes (libsodium's crypto_pwhash_str).

#include <QByteArray>
#include <QString>

namespace cm {

// Empty for an empty password (no password) or when hashing failed.
QByteArray hashTablePassword(const QString& password);
// True when no hash is stored or the password verifies against it.
bool verifyTablePassword(const QByteArray& hash, const QString& password);

}  // namespace cm
