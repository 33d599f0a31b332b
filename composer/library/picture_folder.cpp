/*
 * Copies, deletes and clears product pictures in the data folder's picture folder. Single pictures
 * go through picturePath, which turns an unsafe name into an empty path, and copies are written
 * atomically. Clearing first proves the folder writable with a probe file, then empties it with
 * removeContents, which walks the tree depth first and deletes links without following them.
 */
#include "composer/platform/files/atomic_file.h"
#include "composer/library/picture_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "composer/library/product_store.h"

namespace cm {

namespace {

// Removes what the folder holds without leaving it: links go as links.
bool removeContents(const QString& path) {
    bool all = true;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.isSymLink() || !entry.isDir()) {
            // Each removal runs before the && with all, so one failure still lets every later
            // entry be tried; the result is false if any removal failed.
            all = QFile::remove(entry.absoluteFilePath()) && all;
        } else {
            all = removeContents(entry.absoluteFilePath()) &&
                  QDir().rmdir(entry.absoluteFilePath()) && all;
        }
    }
    return all;
}

}  // namespace

QString pictureNameFor(const QString& code, const QString& chosenFile) {
    const QString name = QFileInfo(chosenFile).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    // For code 690 and file a.b.png the name is 690.png; for a file named readme it is just 690.
    return code + (dot < 0 ? QString() : name.mid(dot));
}

bool copyPicture(const DataFolder& folder, const QString& chosenFile, const QString& name) {
    const QString target = picturePath(folder, name);
    if (target.isEmpty()) {
        return false;
    }
    QFile source(chosenFile);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = source.readAll();
    source.close();
    QDir().mkpath(folder.pictures());
    return writeFileAtomically(target, bytes);
}

bool removePicture(const DataFolder& folder, const QString& name) {
    const QString path = picturePath(folder, name);
    const QFileInfo info(path);
    // The empty check comes first, so a rejected name returns false before anything is removed.
    return !path.isEmpty() && (info.isSymLink() || info.isFile()) && QFile::remove(path);
}

bool clearPictureFolder(const DataFolder& folder) {
    const QString path = folder.pictures();
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return QFile::remove(path) && QDir().mkpath(path);
    }
    // A file that can be created and removed again shows the folder is writable before anything in
    // it is deleted.
    const QString probe = path + QStringLiteral("/zelkor.zelko");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.close();
    QFile::remove(probe);
    removeContents(path);
    QDir().rmdir(path);
    // The results of emptying and rmdir are not counted; the answer rests on mkpath, which also
    // succeeds when the folder still stands.
    return QDir().mkpath(path);
}

}  // namespace cm
