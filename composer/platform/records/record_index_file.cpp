#include "composer/platform/records/record_index_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cm {

namespace {

constexpr char kHeader[] = "codemaker-index 1\n";

}  // namespace

bool writeIndexFile(const QString& indexPath, const QString& fieldName) {
    if (fieldName.isEmpty() || fieldName.contains('\n')) {
        return false;
    }
    QSaveFile file(indexPath);
    return file.open(QIODevice::WriteOnly) && file.write(kHeader) >= 0 &&
           file.write(fieldName.toUtf8() + '\n') >= 0 && file.commit();
}

QString readIndexFile(const QString& indexPath) {
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = file.read(4096);
    if (!text.startsWith(kHeader) || !text.endsWith('\n')) {
        return {};
    }
    const QByteArray name = text.mid(int(sizeof kHeader) - 1).chopped(1);
    return name.contains('\n') ? QString() : QString::fromUtf8(name);
}

QString indexNameOf(const QString& indexPath) { return QFileInfo(indexPath).completeBaseName(); }

}  // namespace cm
