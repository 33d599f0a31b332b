#pragma once
// Sort keys: texts compare in the byte order of code page 936 (GBK).

#include <QByteArray>
#include <QString>

namespace cm {

QByteArray sortKeyOf(const QString& text);

}  // namespace cm
