/*
 * Backs up the data folder as a ZIP archive named by today's date inside a given folder, and
 * restores a data folder from such an archive with the product table password taken from the
 * settings. Both check their single argument before touching anything. restore turns a refused
 * archive into exit 2 and a failed restore into exit 1.
 */
#include "composer/cli/library_backup_command.h"

#include <QDir>
#include <QFileInfo>

#include "composer/cli/cli_failure.h"
#include "composer/library/backup_archive.h"
#include "composer/library/backup_restore.h"
#include "composer/library/product_store.h"

namespace cm {

int backupLibrary(const DataFolder& folder, const QStringList& arguments, CliContext& context) {
    if (!QFileInfo(folder.productTable()).isFile()) {
        refuse("no product table in " + folder.path());
    }
    if (!QFileInfo(arguments[0]).isDir()) {
        refuse("no folder " + arguments[0]);
    }
    const QString archive = backupArchivePath(arguments[0], QDate::currentDate());
    QString error;
    if (!zipFolder(folder.path(), archive, {}, &error)) {
        fail("cannot write " + archive + ": " + error);
    }
    // Prints the archive's absolute path with native separators, so the caller learns which file
    // was written.
    context.out << QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath()) << "\n";
    return kExitOk;
}

int restoreLibrary(const DataFolder& folder, const QStringList& arguments, CliContext& context) {
    if (!QFileInfo(arguments[0]).isFile()) {
        refuse("no archive " + arguments[0]);
    }
    const RestoreResult result =
        restoreDataFolder(arguments[0], folder, productTablePassword(context.settings), {});
    // refuse and fail never return, so the cases do not fall through.
    switch (result.outcome) {
        case RestoreResult::Outcome::Refused:
            refuse(result.error + "; nothing restored");
        case RestoreResult::Outcome::Failed:
            fail(result.error);
        case RestoreResult::Outcome::Restored:
            break;
    }
    context.out << "restored " << folder.path() << " from " << arguments[0] << "\n";
    return kExitOk;
}

}  // namespace cm
