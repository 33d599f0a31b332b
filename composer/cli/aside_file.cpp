#include "composer/cli/aside_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "composer/cli/cli_failure.h"
#include "composer/platform/record_files.h"

namespace cm {

AsideFile::AsideFile(const QString& target)
    : target_(target),
      temporary_(QFileInfo(target).absoluteDir().filePath(QStringLiteral(".codemaker-XXXXXX"))) {
    if (!temporary_.open()) {
        fail(QStringLiteral("cannot write %1: %2").arg(target, temporary_.errorString()));
    }
    temporary_.close();
    // A temporary file is private to its owner; the finished file is an ordinary one.
    const QFileInfo existing(target);
    temporary_.setPermissions(existing.exists()
                                  ? existing.permissions()
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void AsideFile::commit() {
    QString error;
    if (QFileInfo(path()).size() == 0) {
        fail(QStringLiteral("nothing could be written to %1").arg(target_));
    }
    if (!replaceFileAtomically(path(), target_, &error)) {
        fail(QStringLiteral("cannot write %1: %2").arg(target_, error));
    }
    temporary_.setAutoRemove(false);
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
}

}  // namespace cm
