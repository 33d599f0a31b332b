#pragma once
// Reads the package encodings at the current position of a device. Every length is checked
// against the bytes left before anything is allocated; a failed read leaves the stream failed.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace inst {

class PackageStream {
public:
    explicit PackageStream(QIODevice& device) : device_(device) {}

    bool ok() const { return ok_; }
    qint64 position() const { return device_.pos(); }
    qint64 remaining() const { return device_.size() - device_.pos(); }
    bool seek(qint64 offset);

    qint32 readInt();
    bool readFlag() { return readInt() != 0; }
    QByteArray readBlob();
    QString readBText();
    QString readZText();
    // n raw bytes that must be there.
    QByteArray readRaw(qint64 n);
    // Moves over n bytes that must be there.
    void skip(qint64 n);
    // Fails the stream unless at least n bytes are left.
    bool need(qint64 n);

private:
    bool fail() {
        ok_ = false;
        return false;
    }

    QIODevice& device_;
    bool ok_ = true;
};

}  // namespace inst
