#pragma once
// Package texts and the installer's INI files on Windows are GBK (code page 936).

#include <QByteArray>
#include <QString>

namespace inst {

QString decodeGbk(const QByteArray& bytes);
QByteArray encodeGbk(const QString& text);

}  // namespace inst
