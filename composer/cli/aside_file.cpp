/*
 * Writes into a QTemporaryFile created in the target's folder and moves it over the target only on
 * commit. The temporary file takes the target's permissions, or owner read and write plus group
 * and other read when there is no target yet. Until commit turns off auto-removal, destroying the
 * object deletes the temporary file, so a failure thrown in between leaves the target untouched.
 */
#include "composer/cli/aside_file.h"

#include <QDir>
#include <QFileInfo>

#include "composer/cli/cli_failure.h"
#include "composer/platform/records/record_files.h"

namespace cm {

AsideFile::AsideFile(const QString& target)
    : target_(target),
      temporary_(QFileInfo(target).absoluteDir().filePath(QStringLiteral(".codemaker-XXXXXX"))) {
    if (!temporary_.open()) {
        fail(QStringLiteral("cannot write %1: %2").arg(target, temporary_.errorString()));
    }
    // A temporary file is private to its owner; the finished file is an ordinary one.
    const QFileInfo existing(target);
    temporary_.setPermissions(existing.exists()
                                  ? existing.permissions()
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void AsideFile::write(const QByteArray& bytes) {
    if (temporary_.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(target_, temporary_.errorString()));
    }
}

QString AsideFile::pathForWriter() {
    temporary_.close();
    return temporary_.fileName();
}

void AsideFile::commit() {
    const QString path = pathForWriter();
    // An empty temporary file counts as a writer that produced nothing, for example through
    // pathForWriter, and is refused before it can replace the target.
    if (QFileInfo(path).size() == 0) {
        fail(QStringLiteral("nothing could be written to %1").arg(target_));
    }
    QString error;
    if (!replaceFileAtomically(path, target_, &error)) {
        fail(QStringLiteral("cannot write %1: %2").arg(target_, error));
    }
    // Only after the move: the file now lives under the target's name and must not be removed
    // along with this object.
    temporary_.setAutoRemove(false);
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    AsideFile file(path);
    file.write(bytes);
    file.commit();
}

}  // namespace cm
