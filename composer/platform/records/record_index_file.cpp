/*
 * Writes and reads the small file that names an indexed field: a fixed header line, then the field
 * name and a newline. The index name comes from the file's base name.
 */
#include "composer/platform/records/record_index_file.h"

#include <QFile>
#include <QFileInfo>

#include "composer/platform/files/atomic_file.h"

namespace cm {

namespace {

constexpr char kHeader[] = "codemaker-index 1\n";

}  // namespace

bool writeIndexFile(const QString& indexPath, const QString& fieldName) {
    // Names that are empty or span lines are refused, since reading takes back exactly one line.
    if (fieldName.isEmpty() || fieldName.contains('\n')) {
        return false;
    }
    return writeFileAtomically(indexPath, kHeader + fieldName.toUtf8() + '\n');
}

QString readIndexFile(const QString& indexPath) {
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A longer file is judged on its first 4096 bytes only.
    const QByteArray text = file.read(4096);
    if (!text.startsWith(kHeader) || !text.endsWith('\n')) {
        return {};
    }
    // sizeof counts the terminating NUL, hence the - 1; chopped drops the final newline.
    const QByteArray name = text.mid(int(sizeof kHeader) - 1).chopped(1);
    return name.contains('\n') ? QString() : QString::fromUtf8(name);
}

QString indexNameOf(const QString& indexPath) { return QFileInfo(indexPath).completeBaseName(); }

}  // namespace cm
