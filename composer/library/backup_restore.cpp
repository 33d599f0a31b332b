/*
 * Restores a data folder from a backup archive in stages. First every entry name and type is
 * checked. Then all entries are extracted into a hidden staging folder beside the data folder, the
 * staged product table is test-opened, and only after that are the files moved into the live
 * folder one by one. Nothing live changes before the moves. Refused means the archive cannot be
 * used; Failed means the live folder could not take it.
 */
#include "composer/library/backup_restore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "composer/library/zip_handle.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/files/atomic_file.h"

namespace cm {

namespace {

using Outcome = RestoreResult::Outcome;

RestoreResult refused(const QString& why) { return {Outcome::Refused, why}; }
RestoreResult failed(const QString& why) { return {Outcome::Failed, why}; }

// Unix file types in the upper half of an entry's external attributes.
constexpr zip_uint32_t kTypeMask = 0170000;
constexpr zip_uint32_t kLinkType = 0120000;

// The file type sits in the upper 16 bits, so the shift and mask isolate it. Links are recognised
// only in entries made on Unix.
bool isLink(zip_t* za, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &system, &attributes) < 0) {
        return true;  // what cannot be read is not trusted
    }
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kTypeMask) == kLinkType;
}

// Copies one entry to a file, which appears only when every byte came out and its check sum
// held.
bool extractEntry(zip_t* za, zip_uint64_t index, const QString& target, QString* error) {
    // After zip_stat_init no size is marked valid. A failed stat skips the open and leaves entry
    // null.
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip::Entry entry(zip_stat_index(za, index, 0, &stat) == 0 ? zip_fopen_index(za, index, 0)
                                                              : nullptr);
    if (!entry) {
        *error = zip::errorOf(za);
        return false;
    }
    AtomicFile out(target);
    if (!out.open()) {
        *error = out.errorString();
        return false;
    }
    // The 64 KiB buffer is reused for every read, and fromRawData wraps each chunk without copying
    // it.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            *error = QString::fromUtf8(zip_file_strerror(entry.get()));
            return false;
        }
        if (n == 0) {
            break;
        }
        if (!out.write(QByteArray::fromRawData(buffer.constData(), qsizetype(n)))) {
            *error = out.errorString();
            return false;
        }
        total += zip_uint64_t(n);
    }
    // The byte count is compared only when the stat supplied a size.
    if ((stat.valid & ZIP_STAT_SIZE) && total != stat.size) {
        *error = QStringLiteral("entry came out short");
        return false;
    }
    if (!out.commit(true)) {
        *error = out.errorString();
        return false;
    }
    return true;
}

QString stagingPrefix(const QFileInfo& data) {
    // A data folder named "Data" gives ".Data-restore-", so the staging folders start with a dot.
    return QStringLiteral(".") + data.fileName() + QStringLiteral("-restore-");
}

// Staging folders a killed restore left behind.
void removeStaleStaging(const QFileInfo& data) {
    QDir parent = data.absoluteDir();
    const QStringList stale = parent.entryList({stagingPrefix(data) + '*'},
                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : stale) {
        QDir(parent.filePath(name)).removeRecursively();
    }
}

struct Extracted {
    QStringList folders;  // relative names, "/" separated, without the trailing "/"
    QStringList files;
};

}  // namespace

bool isSafeEntryName(const QString& name) {
    // Empty names, names starting with either slash and names holding a NUL character are all
    // refused.
    if (name.isEmpty() || name.startsWith('/') || name.startsWith('\\') || name.contains(QChar())) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') {
        return false;  // "C:..." names a drive
    }
    // Both separators count, so "a\..\b" is refused just as "a/../b" is. Parts like "..." or
    // "a..b" pass.
    const QStringList parts = QString(name).replace('\\', '/').split('/');
    return !parts.contains(QStringLiteral(".."));
}

RestoreResult restoreDataFolder(const QString& archivePath, const DataFolder& folder,
                                const QString& productPassword, const RestoreProgress& progress) {
    QString error;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on open, so a damaged archive is
    // refused here.
    zip::Archive archive = zip::open(archivePath, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        return refused(archivePath + ": " + error);
    }
    zip_t* za = archive.get();
    const zip_int64_t count = zip_get_num_entries(za, 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // A null name becomes empty, which isSafeEntryName refuses.
        const char* raw = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // A single such entry refuses the whole archive before anything is written.
        if (!isSafeEntryName(name) || isLink(za, zip_uint64_t(i))) {
            return refused(QStringLiteral("unsafe entry \"") + name + '"');
        }
        names.append(QString(name).replace('\\', '/'));
    }

    const QFileInfo data(folder.path());
    // The parent has to exist before the staging folder can be made in it.
    QDir().mkpath(data.absolutePath());
    removeStaleStaging(data);
    // QTemporaryDir fills in the XXXXXX and removes the staging folder on every return from this
    // function.
    QTemporaryDir staging(data.absolutePath() + '/' + stagingPrefix(data) +
                          QStringLiteral("XXXXXX"));
    if (!staging.isValid()) {
        return failed(QStringLiteral("cannot create a staging folder beside ") + folder.path());
    }
    Extracted extracted;
    // total starts at the entry count and grows by one for each extracted file, because each file
    // counts again when it is moved. Three folders and five files end at 13 steps.
    int total = int(names.size());
    for (int i = 0; i < names.size(); ++i) {
        // cleanPath drops the trailing "/" of folder names, which matches the rule for Extracted's
        // names. Whether an entry is a folder is still read from the raw name.
        const QString name = QDir::cleanPath(names[i]);
        const QString target = staging.filePath(name);
        const bool isFolder = names[i].endsWith('/');
        if (!QDir().mkpath(isFolder ? target : QFileInfo(target).absolutePath())) {
            return refused(names[i] + QStringLiteral(": cannot create its folder"));
        }
        if (isFolder) {
            extracted.folders.append(name);
        } else if (!extractEntry(za, zip_uint64_t(i), target, &error)) {
            return refused(names[i] + ": " + error);
        } else {
            extracted.files.append(name);
            ++total;
        }
        if (progress) {
            progress(i + 1, total);
        }
    }

    // The staged folder is viewed through the same DataFolder paths as the live one.
    const DataFolder staged(staging.path());
    if (!QFileInfo(staged.productTable()).isFile()) {
        return refused(QStringLiteral("the archive holds no product table"));
    }
    {
        // The code index comes from the archive when it holds one, otherwise from the live folder,
        // and it is passed only if it exists. The block ends probe's lifetime before any move
        // begins.
        const QString index =
            QFileInfo::exists(staged.codeIndex()) ? staged.codeIndex() : folder.codeIndex();
        RecordDatabase probe;
        if (!probe.openTable(staged.productTable(), QStringLiteral("restore"), productPassword,
                             QFileInfo::exists(index) ? QStringList{index} : QStringList{})) {
            return refused(QStringLiteral("the product table in the archive does not open: ") +
                           probe.lastError());
        }
    }

    // Nothing of the data folder has changed so far. A folder where the archive has a file, or
    // the other way round, would stop the moves halfway: refuse before the first.
    for (const QString& name : extracted.folders) {
        const QFileInfo live(folder.path() + '/' + name);
        if (live.exists() && !live.isDir()) {
            return failed(live.filePath() + QStringLiteral(" is a file, the archive has a folder"));
        }
    }
    for (const QString& name : extracted.files) {
        if (QFileInfo(folder.path() + '/' + name).isDir()) {
            return failed(folder.path() + '/' + name +
                          QStringLiteral(" is a folder, the archive has a file"));
        }
    }
    // The product table moves last, so a restore cut short keeps the old table.
    const QString tableName = QFileInfo(folder.productTable()).fileName();
    // stable_partition moves the file named like the table to the end and keeps the order of the
    // others. Names are compared whole, so only a table at the top level matches.
    std::stable_partition(extracted.files.begin(), extracted.files.end(),
                          [&](const QString& name) { return name != tableName; });
    // Folders are created before any file is moved into them.
    for (const QString& name : extracted.folders) {
        if (!QDir().mkpath(folder.path() + '/' + name)) {
            return failed(QStringLiteral("cannot create ") + folder.path() + '/' + name);
        }
    }
    // The count continues from the extraction steps, so it ends exactly at total.
    int done = int(names.size());
    for (const QString& name : extracted.files) {
        const QString live = folder.path() + '/' + name;
        if (!QDir().mkpath(QFileInfo(live).absolutePath()) ||
            !replaceFileAtomically(staging.filePath(name), live, &error)) {
            return failed(live + ": " + error);
        }
        if (progress) {
            progress(++done, total);
        }
    }
    // Live files that the archive lacks are left where they are.
    return {Outcome::Restored, {}};
}

}  // namespace cm
