#pragma once
// The single-instance marker: a lock file per user, held for the life of the process. A lock
// left behind by a process that died no longer counts.

#include <QLockFile>
#include <QString>

namespace cm {

inline const QString kInstanceLockName = QStringLiteral("Ravelin");

class InstanceLock {
public:
    // The lock "<folder>/<name>.lock"; by default in the user's own runtime folder.
    explicit InstanceLock(const QString& folder = defaultFolder(),
                          const QString& name = kInstanceLockName);

    // True when no other live holder has it; this object then keeps it until release.
    bool acquire();
    void release();
    bool held() const { return lock_.isLocked(); }
    QString path() const { return path_; }

    static QString defaultFolder();

private:
    QString path_;
    QLockFile lock_;
};

}  // namespace cm
