#include "composer/platform/files/atomic_file.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#endif

namespace cm {

namespace {

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

bool syncToDisk(QFile& file) {
    if (!file.flush()) {
        return false;
    }
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace

bool replaceFileAtomically(const QString& from, const QString& to, QString* error) {
    // std::filesystem::rename replaces the target in one step on POSIX and on Windows
    // (MoveFileEx with MOVEFILE_REPLACE_EXISTING); QFile::rename refuses an existing target.
    std::error_code code;
    std::filesystem::rename(nativePath(from), nativePath(to), code);
    if (code && error) {
        *error = QString::fromStdString(code.message());
    }
    return !code;
}

AtomicFile::AtomicFile(const QString& target, Sync sync)
    : target_(QFileInfo(target).absoluteFilePath()), sync_(sync) {}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(const QString& reason) {
    failed_ = true;
    if (error_.isEmpty()) {
        error_ = reason;
    }
    return false;
}

#ifdef Q_OS_UNIX
namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Writes the whole content to the handle, and waits for the disk when asked; false with the
// reason.
bool writeAll(int handle, const QByteArray& bytes, AtomicFile::Sync sync, QString* reason) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            *reason = written < 0 ? systemError() : QStringLiteral("the disk took no more bytes");
            return false;
        }
        next += written;
        left -= written;
    }
    if (sync == AtomicFile::Sync::ToDisk && ::fsync(handle) != 0) {
        *reason = systemError();
        return false;
    }
    return true;
}

// A new file without a name in the target's folder: it gets its name in one step once it is
// whole, and vanishes with its handle otherwise, so nothing is ever left beside the target and
// the folder is changed once. -1 where the system or the file system has no such files.
int openUnnamed(const QString& target) {
#ifdef O_TMPFILE
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    Q_UNUSED(target);
    return -1;
#endif
}

// Names the unnamed file; false when the name is taken or the system cannot name it.
bool linkUnnamed(int handle, const QByteArray& target) {
    // Linking the handle itself needs a privilege; its entry under /proc does not.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) ==
           0;
}

// The rights of the file at the path; none when there is no file to read them from.
std::optional<mode_t> rightsOf(const QByteArray& path) {
    struct stat old {};
    if (::stat(path.constData(), &old) != 0) return std::nullopt;
    return old.st_mode & 07777;
}

enum class Unnamed { Named, Failed, NotNamed };

// The whole content as a new file at the target, through an unnamed file.
Unnamed writeUnnamed(const QString& path, const QByteArray& target, const QByteArray& bytes,
                     AtomicFile::Sync sync, QString* reason) {
    const int unnamed = openUnnamed(path);
    if (unnamed < 0) return Unnamed::NotNamed;
    const bool written = writeAll(unnamed, bytes, sync, reason);
    const bool named = written && linkUnnamed(unnamed, target);
    if (::close(unnamed) != 0 && named) {
        // The file system failed the content after all: the new name goes again.
        *reason = systemError();
        ::unlink(target.constData());
        return Unnamed::Failed;
    }
    if (named) return Unnamed::Named;
    return written ? Unnamed::NotNamed : Unnamed::Failed;
}

// Makes the aside file of the target and gives its open handle, or -1 with the reason. A new file
// gets the rights any new file gets (the umask's); a replaced one keeps its own (`kept`).
int openAside(const QString& target, std::optional<mode_t> kept, QString* aside, QString* error) {
    const QFileInfo info(target);
    const bool replacing = kept.has_value();
    const mode_t rights = kept.value_or(0666);
    // A name of this process and a counter, made exclusively: a name a killed run left behind
    // is passed over, and no two writers ever share an aside file.
    static std::atomic<unsigned> counter{0};
    static const pid_t process = ::getpid();
    const QString stem =
        info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".%1-").arg(process);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        *aside = stem + QString::number(counter++);
        const QByteArray name = QFile::encodeName(*aside);
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, rights);
        if (handle < 0) {
            if (errno == EEXIST) continue;
            *error = systemError();
            return -1;
        }
        if (replacing && ::fchmod(handle, rights) != 0) {
            *error = systemError();
            ::close(handle);
            ::unlink(name.constData());
            return -1;
        }
        return handle;
    }
    *error = QStringLiteral("no free name for a file beside %1").arg(target);
    return -1;
}

}  // namespace

bool AtomicFile::open() {
    QString aside;
    QString error;
    const int handle = openAside(target_, rightsOf(QFile::encodeName(target_)), &aside, &error);
    if (handle < 0) {
        return fail(error);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(handle, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        ::unlink(QFile::encodeName(aside).constData());
        return fail(file->errorString());
    }
    asidePath_ = aside;
    file_ = std::move(file);
    return true;
}
#else
bool AtomicFile::open() {
    const QFileInfo target(target_);
    auto temporary =
        std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                         target.fileName() + QStringLiteral(".XXXXXX"));
    temporary->setAutoRemove(false);
    if (!temporary->open()) {
        return fail(temporary->errorString());
    }
    // The finished file is an ordinary one, or keeps the rights of the file it replaces.
    temporary->setPermissions(target.exists()
                                  ? target.permissions()
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    asidePath_ = temporary->fileName();
    file_ = std::move(temporary);
    return true;
}
#endif

bool AtomicFile::write(const QByteArray& bytes) {
    if (failed_) {
        return false;
    }
    if (!file_ && !open()) {
        return false;
    }
    if (!file_->isOpen() || file_->write(bytes) != bytes.size()) {
        return fail(file_->errorString());
    }
    return true;
}

QString AtomicFile::asidePath() {
    if (!file_ && !open()) {
        return {};
    }
    if (file_->isOpen()) {
        file_->close();
    }
    return asidePath_;
}

bool AtomicFile::commit(bool allowEmpty) {
    if (committed_) {
        return true;
    }
    if (failed_ || (!file_ && !open())) {
        return false;
    }
    if (!file_->isOpen()) {
        // Reopened by name after a writer filled it (a file opened from a handle keeps none).
        file_->setFileName(asidePath_);
        if (!file_->open(QIODevice::ReadWrite)) {
            return fail(file_->errorString());
        }
    }
    if (!allowEmpty && file_->size() == 0) {
        return fail(QStringLiteral("nothing was written"));
    }
    const bool flushed = sync_ == Sync::ToDisk ? syncToDisk(*file_) : file_->flush();
    file_->close();
    if (!flushed) {
        return fail(file_->errorString());
    }
    QString error;
    if (!replaceFileAtomically(asidePath_, target_, &error)) {
        return fail(error);
    }
    committed_ = true;
    file_.reset();
    return true;
}

void AtomicFile::discard() {
    if (committed_ || !file_) {
        return;
    }
    file_->close();
    QFile::remove(asidePath_);
    file_.reset();
    failed_ = true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         AtomicFile::Sync sync) {
#ifdef Q_OS_UNIX
    // The whole content is at hand: plain calls, without a QFile around them, as a run of
    // thousands of pictures writes one file each.
    const QByteArray target = QFile::encodeName(path);
    QString reason;
    const std::optional<mode_t> kept = rightsOf(target);
    if (!kept && errno == ENOENT) {
        switch (writeUnnamed(path, target, bytes, sync, &reason)) {
            case Unnamed::Named:
                return true;
            case Unnamed::Failed:
                if (error) *error = reason;
                return false;
            case Unnamed::NotNamed:
                // Another writer made the file meanwhile, or the system has no unnamed files:
                // written aside and renamed, as over an existing file.
                break;
        }
    }
    QString aside;
    const int handle = openAside(path, kept, &aside, &reason);
    if (handle < 0) {
        if (error) *error = reason;
        return false;
    }
    bool ok = writeAll(handle, bytes, sync, &reason);
    if (::close(handle) != 0 && ok) {
        ok = false;
        reason = systemError();
    }
    const QByteArray asideName = QFile::encodeName(aside);
    if (ok && ::rename(asideName.constData(), target.constData()) != 0) {
        ok = false;
        reason = systemError();
    }
    if (!ok) {
        ::unlink(asideName.constData());
        if (error) *error = reason;
    }
    return ok;
#else
    AtomicFile file(path, sync);
    const bool ok = file.write(bytes) && file.commit(true);
    if (!ok && error) {
        *error = file.errorString();
    }
    return ok;
#endif
}

}  // namespace cm
