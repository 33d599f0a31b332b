/*
 * Writes a data folder into a ZIP archive with libzip. entriesOf lists every entry once, sorted;
 * zipFolder adds folder entries and deflated file entries; zip_close then reads, compresses and
 * writes the files, reporting its progress through reportProgress. Each failure returns false
 * through failWith, which fills error only when a pointer is given. The archive's own path is left
 * out of the listing, so an archive written inside the folder does not include itself.
 */
#include "composer/library/backup_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

#include "composer/library/zip_handle.h"

namespace cm {

namespace {

bool failWith(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

struct ProgressState {
    const ArchiveProgress* progress;
    int last = -1;
};

// libzip calls this during zip_close with done between 0 and 1. Only changes of the whole
// percentage reach progress, and nothing is sent when progress is empty.
void reportProgress(zip_t*, double done, void* state) {
    auto* s = static_cast<ProgressState*>(state);
    const int percent = std::clamp(int(done * 100), 0, 100);
    if (percent != s->last && *s->progress) {
        s->last = percent;
        (*s->progress)(percent);
    }
}

// Every file and folder below the folder, as relative names with "/", folders first in
// listing order so each parent entry comes before what it holds.
QStringList entriesOf(const QString& folder, const QString& skip) {
    QStringList names;
    const QDir root(folder);
    QDirIterator it(
        folder,
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // The skipped path is absolute, so it is compared with the absolute path of each entry.
        if (info.absoluteFilePath() == skip) {
            continue;
        }
        const QString name = root.relativeFilePath(info.absoluteFilePath());
        names.append(info.isDir() ? name + '/' : name);
    }
    // A prefix sorts before its extensions, so "docs/" comes before "docs/a.txt" and every folder
    // entry precedes its contents.
    names.sort();
    return names;
}

}  // namespace

QString backupArchiveName(const QDate& date) {
    return QStringLiteral("%1%2%3.Ebak").arg(date.year()).arg(date.month()).arg(date.day());
}

QString backupArchivePath(const QString& folder, const QDate& date) {
    const bool separated = folder.endsWith('/') || folder.endsWith('\\');
    // "C:\" gives "C:\" followed by the name directly, while "D:/data" gets the native separator
    // between.
    return (separated ? folder : folder + QDir::separator()) + backupArchiveName(date);
}

bool zipFolder(const QString& folder, const QString& archivePath, const ArchiveProgress& progress,
               QString* error) {
    if (!QFileInfo(folder).isDir()) {
        return failWith(error, QStringLiteral("no folder ") + folder);
    }
    const QStringList names = entriesOf(folder, QFileInfo(archivePath).absoluteFilePath());
    // The empty case is refused before the archive is opened.
    if (names.isEmpty()) {
        // libzip writes no file for an archive without entries.
        return failWith(error, QStringLiteral("nothing to back up in ") + folder);
    }
    // libzip writes the new archive aside and renames it over the old one when it is whole.
    zip::Archive archive = zip::open(archivePath, ZIP_CREATE | ZIP_TRUNCATE, error);
    if (!archive) {
        return false;
    }
    zip_t* za = archive.get();
    for (const QString& name : names) {
        const QByteArray entry = name.toUtf8();
        if (name.endsWith('/')) {
            if (zip_dir_add(za, entry.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                return failWith(error, name + ": " + zip::errorOf(za));
            }
            continue;
        }
        const QString path = folder + '/' + name;
        // zip_source_file only records the file at this point. It is opened and read at zip_close,
        // so a file that changes or disappears in between shows up as a close failure.
        zip_source_t* source = zip_source_file(za, zip::nativePath(path).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(za, entry.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that zip_file_add did not take still belongs to the caller and has to be
            // freed here; once it has been added, libzip owns it.
            if (source) {
                zip_source_free(source);
            }
            return failWith(error, path + ": " + zip::errorOf(za));
        }
        if (zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0) {
            return failWith(error, name + ": " + zip::errorOf(za));
        }
    }
    ProgressState state{&progress};
    // A step of 0.01 asks libzip for a call about every whole percent.
    zip_register_progress_callback_with_state(za, 0.01, reportProgress, nullptr, &state);
    if (zip_close(za) < 0) {
        return failWith(error, zip::errorOf(za));
    }
    archive.release();  // zip_close freed it
    // A final 100 is sent even when the callback has already reported it.
    if (progress) {
        progress(100);
    }
    return true;
}

}  // namespace cm
