#include "composer/platform/system/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace cm {

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : path_(QDir(folder).filePath(name + QStringLiteral(".lock"))), lock_(path_) {
    // A running instance may hold its lock for days; only a dead holder makes it stale.
    lock_.setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (held()) {
        return true;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return lock_.tryLock(0);
}

void InstanceLock::release() { lock_.unlock(); }

QString InstanceLock::defaultFolder() {
#ifdef Q_OS_WIN
    // The user's own temporary folder; the runtime location there is the home folder itself.
    return QDir::tempPath();
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
#endif
}

}  // namespace cm
