/*
 * Builds every path from the temporary folder with filePath, so names like "data/pic" land inside
 * it.
 */
#include "tests/support/temp_run_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cm {

QString TempRunFolder::makeFolder(const QString& name) const {
    // The mkpath result is ignored; the path is returned whether or not the folder was created.
    QDir(dir_.path()).mkpath(name);
    return filePath(name);
}

bool TempRunFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString target = filePath(name);
    // Missing parent folders are created first. The write succeeds only if every byte is written.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TempRunFolder::readFile(const QString& name) const {
    QFile file(filePath(name));
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempRunFolder::exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

}  // namespace cm
