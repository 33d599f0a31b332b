#pragma once
// Text in the GBK code page (936), where byte counts matter: a Chinese character is two bytes.

#include <QByteArray>
#include <QString>

namespace cm {

// Characters GBK cannot hold become the converter's substitute.
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

// Length of the text in GBK bytes.
int gbkLength(const QString& text);

// The longest start of the text that fits in the given number of GBK bytes; a double-byte
// character that would be cut in half is left out whole.
QString gbkLeft(const QString& text, int bytes);

}  // namespace cm
