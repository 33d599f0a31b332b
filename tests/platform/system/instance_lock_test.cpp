/*
 * Tests InstanceLock, a lock file in a given folder that only one holder can acquire at a time.
 * Within one process, a second lock is refused until the first is released. Across processes, the
 * test binary starts itself again as a child that runs only a disabled holder test, with the
 * folder passed in an environment variable. The child prints a line once it holds the lock and
 * keeps the lock until its standard input closes, so the parent can time the refusal and the
 * release. A holder that is killed leaves the file behind but does not block the next acquire.
 */
#include "composer/platform/system/instance_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <iostream>
#include <string>

#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

constexpr char kHolderFolderVariable[] = "CM_LOCK_HOLDER_FOLDER";
constexpr char kHeldLine[] = "lock held";
// Time limit in milliseconds for each wait on the child process.
constexpr int kGuardMs = 30000;

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempRunFolder folder;
    InstanceLock first(folder.path());
    InstanceLock second(folder.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(QFileInfo(first.path()).fileName() == QStringLiteral("Ravelin.lock"));
    // Once the first lock is released, the second lock can be acquired.
    first.release();
    EXPECT_TRUE(second.acquire());
}

// Run in a child process by the tests below: takes the lock and keeps it until its input closes.
TEST(InstanceLockHolder, DISABLED_HoldsTheLockUntilInputCloses) {
    // The child takes its folder from the environment variable that LockHolder sets.
    InstanceLock lock(qEnvironmentVariable(kHolderFolderVariable));
    ASSERT_TRUE(lock.acquire());
    // std::endl flushes, so the parent sees the line while the child is still holding the lock.
    std::cout << kHeldLine << std::endl;
    std::string line;
    // Reads until end of input, which arrives when the parent closes the child's input channel.
    while (std::getline(std::cin, line)) {
    }
}

class LockHolder {
public:
    explicit LockHolder(const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHolderFolderVariable), folder);
        process_.setProcessEnvironment(environment);
        // Runs the same test binary, with flags that enable only the disabled holder test.
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=InstanceLockHolder.*")});
    }
    ~LockHolder() {
        // Kills any child still running, so a failed test does not leave a process holding the
        // lock.
        process_.kill();
        process_.waitForFinished(kGuardMs);
    }
    // Blocks until the child reports the lock taken (or gives up after a generous guard).
    bool waitUntilHeld() {
        // Output is collected across reads because the line can arrive in pieces, and a wait that
        // gets no data within the limit gives up.
        while (!output_.contains(kHeldLine)) {
            if (!process_.waitForReadyRead(kGuardMs)) {
                return false;
            }
            output_ += process_.readAllStandardOutput();
        }
        return true;
    }
    void finish() {
        // Closing input ends the child's read loop and so its test, and waiting for it to exit
        // lets the next acquire succeed.
        process_.closeWriteChannel();
        process_.waitForFinished(kGuardMs);
    }
    void die() {
        // Killing the child ends it without a normal release.
        process_.kill();
        process_.waitForFinished(kGuardMs);
    }

private:
    QProcess process_;
    QByteArray output_;
};

TEST(InstanceLock, IsRefusedWhileAnotherProcessHoldsIt) {
    TempRunFolder folder;
    LockHolder holder(folder.path());
    ASSERT_TRUE(holder.waitUntilHeld());
    InstanceLock lock(folder.path());
    EXPECT_FALSE(lock.acquire());
    holder.finish();
    EXPECT_TRUE(lock.acquire());
}

TEST(InstanceLock, ALockLeftByADeadProcessDoesNotBlock) {
    TempRunFolder folder;
    LockHolder holder(folder.path());
    ASSERT_TRUE(holder.waitUntilHeld());
    holder.die();
    InstanceLock lock(folder.path());
    EXPECT_TRUE(QFileInfo::exists(lock.path()));  // left behind by the killed holder
    // The file is still there after the kill, yet it can be acquired again.
    EXPECT_TRUE(lock.acquire());
}

}  // namespace
}  // namespace cm
