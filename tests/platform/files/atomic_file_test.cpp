/*
 * Tests AtomicFile and writeFileAtomically, which stage new bytes in an aside file and put them in
 * place at the target only on commit, so the target holds either its earlier content or the whole
 * new content. Each test works in its own TempRunFolder and checks both the target's bytes and the
 * folder listing afterwards, so a leftover aside file would show up as an extra entry. On Unix,
 * two tests lower the process file size limit so that a write fails partway, as on a disk that
 * fills up.
 */
#include "composer/platform/files/atomic_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

// Returns "<missing>" when the file cannot be opened, so a missing target never compares equal to
// any expected content, not even empty content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE in a void helper returns only from the helper, not from the calling test.
void writePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString& folder) {
    // Hidden is included so an aside file with a hidden name is still listed, and sorting by name
    // keeps the list comparison stable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Destroy lets the AtomicFile go out of scope with neither commit nor discard called, and
// CommitEmpty passes true to commit to allow empty content.
enum class End { Commit, Discard, Destroy, CommitEmpty };

struct EndCase {
    const char* what;
    QByteArray written;
    End end;
    bool committed;
    QByteArray expected;  // the target afterwards
};

TEST(AtomicFile, TheTargetIsEitherTheEarlierFileOrTheWholeNewOne) {
    // A plain commit after writing nothing returns false and keeps "earlier", while the same empty
    // write with CommitEmpty replaces the target with zero bytes.
    const EndCase cases[] = {
        {"committed", "new content", End::Commit, true, "new content"},
        {"discarded", "half of it", End::Discard, false, "earlier"},
        {"abandoned", "half of it", End::Destroy, false, "earlier"},
        {"nothing written", "", End::Commit, false, "earlier"},
        {"empty allowed", "", End::CommitEmpty, true, ""},
    };
    for (const EndCase& c : cases) {
        // Each case gets a fresh folder so that a file left by one case cannot affect the next.
        TempRunFolder folder;
        const QString target = folder.filePath(QStringLiteral("list.txt"));
        writePlain(target, "earlier");
        bool committed = false;
        {
            // The inner scope ends before the checks below, so in the Destroy case the destructor
            // has already run when the target is read.
            AtomicFile file(target);
            ASSERT_TRUE(file.write(c.written)) << c.what;
            EXPECT_EQ(readAll(target), "earlier") << c.what << ": untouched before the commit";
            switch (c.end) {
                case End::Commit:
                    committed = file.commit();
                    break;
                case End::CommitEmpty:
                    committed = file.commit(true);
                    break;
                case End::Discard:
                    file.discard();
                    break;
                case End::Destroy:
                    break;
            }
        }
        EXPECT_EQ(committed, c.committed) << c.what;
        EXPECT_EQ(readAll(target), c.expected) << c.what;
        EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("list.txt")})
            << c.what << ": no aside file stays behind";
    }
}

TEST(AtomicFile, AWriterByNameFillsTheAsideFile) {
    TempRunFolder folder;
    const QString target = folder.filePath(QStringLiteral("table.edb"));
    AtomicFile file(target);
    // The aside path lets another writer fill the staged file by name, and commit then moves
    // whatever is there into place even though write was never called.
    const QString aside = file.asidePath();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_NE(aside, target);
    writePlain(aside, "filled by another writer");
    // The target does not exist before the commit because nothing is written to it directly.
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readAll(target), "filled by another writer");
}

TEST(AtomicFile, AFolderThatCannotHoldTheFileFailsWithItsReason) {
    TempRunFolder folder;
    QString error;
    // The parent folder "missing" does not exist, so the write must fail and still report a
    // non-empty reason.
    EXPECT_FALSE(
        writeFileAtomically(folder.filePath(QStringLiteral("missing/list.txt")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

#ifdef Q_OS_UNIX
// Writes 100 bytes where a file may hold no more than 16: a disk that fills up halfway.
bool writeOnAFullDisk(const QString& target, QString* error) {
    // On setup failure ADD_FAILURE marks the test failed, and returning true also makes the
    // caller's EXPECT_FALSE fail.
    rlimit saved{};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "no file size limit to stand in for a full disk";
        return true;
    }
    rlimit small = saved;
    // Only the soft limit is lowered, to 16 bytes, so the 100-byte write below crosses it partway.
    small.rlim_cur = 16;
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
        ADD_FAILURE() << "no file size limit to stand in for a full disk";
        return true;
    }
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const bool written = writeFileAtomically(target, QByteArray(100, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return written;
}

// The write fails with its reason, the earlier file stays whole and nothing is left beside it.
TEST(AtomicFile, AFullDiskLeavesTheEarlierFile) {
    TempRunFolder folder;
    const QString target = folder.filePath(QStringLiteral("list.txt"));
    writePlain(target, "earlier");
    QString error;
    EXPECT_FALSE(writeOnAFullDisk(target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(target), "earlier");
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("list.txt")});
}

// A new file the disk cuts short never appears, not even in part.
TEST(AtomicFile, AFullDiskLeavesNoNewFile) {
    TempRunFolder folder;
    writePlain(folder.filePath(QStringLiteral("other.txt")), "other");
    QString error;
    EXPECT_FALSE(writeOnAFullDisk(folder.filePath(QStringLiteral("list.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("other.txt")});
}
#endif

TEST(AtomicFile, NewAndReplacedFilesHoldTheirWholeContent) {
    TempRunFolder folder;
    const QString target = folder.filePath(QStringLiteral("picture.bmp"));
    // The second, shorter write checks that a replacement leaves no tail of the longer earlier
    // content behind.
    const QByteArray first(70000, 'a');
    ASSERT_TRUE(writeFileAtomically(target, first, nullptr, AtomicFile::Sync::None));
    EXPECT_EQ(readAll(target), first);
    ASSERT_TRUE(writeFileAtomically(target, "short", nullptr, AtomicFile::Sync::None));
    EXPECT_EQ(readAll(target), "short");
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("picture.bmp")});
}

TEST(AtomicFile, TheNewFileKeepsTheRightsOfTheOneItReplaces) {
    TempRunFolder folder;
    const QString target = folder.filePath(QStringLiteral("shared.txt"));
    writePlain(target, "earlier");
    // Group read and write are set on the earlier file so that the check below can see whether the
    // replacement keeps them.
    const auto rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(target, rights));
    ASSERT_TRUE(writeFileAtomically(target, "new"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    // Only the group and other bits are compared, so the check needs group read and write kept and
    // no read or write added for others.
    EXPECT_EQ(QFile::permissions(target) & others,
              QFileDevice::ReadGroup | QFileDevice::WriteGroup);
}

}  // namespace
}  // namespace cm
