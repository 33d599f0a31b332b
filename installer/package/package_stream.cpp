/*
 * Reads little-endian 32-bit integers, length-prefixed byte blobs and GBK texts, and NUL-ended GBK
 * texts from a device. ok_ is a failure flag that, once cleared, stays cleared, and every read
 * checks it first, so the first short read makes all later reads return zero or empty.
 */
#include "installer/package/package_stream.h"

#include <QtEndian>

#include "installer/text/gbk_codec.h"

namespace inst {

bool PackageStream::seek(qint64 offset) {
    // An offset equal to the size is allowed; it seeks to the end.
    if (!ok_ || offset < 0 || offset > device_.size() || !device_.seek(offset)) {
        return fail();
    }
    return true;
}

bool PackageStream::need(qint64 n) {
    // A negative n fails too, which is how negative blob lengths are refused.
    if (!ok_ || n < 0 || n > remaining()) {
        return fail();
    }
    return true;
}

QByteArray PackageStream::readRaw(qint64 n) {
    if (!need(n)) {
        return {};
    }
    QByteArray bytes = device_.read(n);
    // This catches a device that returns fewer bytes than its size promised.
    if (bytes.size() != n) {
        fail();
        return {};
    }
    return bytes;
}

qint32 PackageStream::readInt() {
    const QByteArray bytes = readRaw(4);
    // On failure this returns 0, so callers can read on and check ok() once.
    return ok_ ? qFromLittleEndian<qint32>(bytes.constData()) : 0;
}

QByteArray PackageStream::readBlob() {
    const qint32 n = readInt();
    return ok_ ? readRaw(n) : QByteArray();
}

QString PackageStream::readBText() { return decodeGbk(readBlob()); }

QString PackageStream::readZText() {
    QByteArray bytes;
    char c = 0;
    while (ok_) {
        // Each byte is checked with need(1), so a missing terminator fails the stream instead of
        // running past the end.
        if (!need(1) || !device_.getChar(&c)) {
            fail();
            break;
        }
        if (c == '\0') {
            break;
        }
        bytes.append(c);
    }
    return ok_ ? decodeGbk(bytes) : QString();
}

void PackageStream::skip(qint64 n) {
    if (need(n) && !device_.seek(device_.pos() + n)) {
        fail();
    }
}

}  // namespace inst
