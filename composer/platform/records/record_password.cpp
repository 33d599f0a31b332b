/*
 * Hashes table passwords with crypto_pwhash_str at the interactive limits and checks them,
 * initialising libsodium once.
 */
#include "composer/platform/records/record_password.h"

#include <sodium.h>

namespace cm {

namespace {

bool sodiumReady() {
    // sodium_init runs once per process; if it fails, hashing returns empty and verifying returns
    // false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QByteArray hashTablePassword(const QString& password) {
    if (password.isEmpty() || !sodiumReady()) {
        return {};
    }
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), quint64(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return QByteArray(out);
}

bool verifyTablePassword(const QByteArray& hash, const QString& password) {
    if (hash.isEmpty()) {
        // A table with no stored hash opens with any password, even a wrong one.
        return true;
    }
    if (!sodiumReady()) {
        return false;
    }
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_str_verify reads the hash as a NUL-terminated string.
    const QByteArray stored = hash + '\0';
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), quint64(bytes.size())) ==
           0;
}

}  // namespace cm
