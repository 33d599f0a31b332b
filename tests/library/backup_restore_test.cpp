/*
 * Tests the backup side of the library folder, from archive names and paths to the check on entry
 * names. Zipping a data folder and restoring it are checked through ZIP files built with libzip
 * and SQLite tables changed by an outside statement. A fixture keeps a live folder with products
 * A1 and A2 and a source folder with C1 to C3, whose archive good.Ebak is made in SetUp. Refused
 * archives must leave the live folder byte for byte unchanged with nothing beside it. On Unix,
 * restores killed at each progress step or after a random delay must leave either the old table or
 * the restored one.
 */
#include "composer/library/backup_restore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include <QTemporaryDir>
#include <random>
#include <set>

#include "composer/library/backup_archive.h"
#include "tests/library/library_folder.h"
#include "tests/support/tool_output.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cm {
namespace {

struct NameCase {
    int year, month, day;
    const char* name;
};

class ArchiveNameTest : public ::testing::TestWithParam<NameCase> {};

// Month and day carry no leading zeros. So 2011-3-7 becomes 201137 plus the .Ebak suffix.
TEST_P(ArchiveNameTest, YearMonthDayWithoutLeadingZeros) {
    const NameCase& c = GetParam();
    EXPECT_EQ(backupArchiveName(QDate(c.year, c.month, c.day)), QString::fromLatin1(c.name));
}

// The second and third dates both give 2011113, so two backups on those days share one file name.
INSTANTIATE_TEST_SUITE_P(Cases, ArchiveNameTest,
                         ::testing::Values(NameCase{2011, 3, 7, "201137.Ebak"},
                                           NameCase{2011, 1, 13, "2011113.Ebak"},
                                           NameCase{2011, 11, 3, "2011113.Ebak"},
                                           NameCase{2011, 12, 25, "20111225.Ebak"}));

struct PathCase {
    const char* folder;
    const char* path;
};

class ArchivePathTest : public ::testing::TestWithParam<PathCase> {};

// Both sides are compared with forward slashes, so a native separator on either side makes no
// difference.
TEST_P(ArchivePathTest, OneSeparatorBetweenFolderAndName) {
    const PathCase& c = GetParam();
    EXPECT_EQ(QDir::fromNativeSeparators(backupArchivePath(c.folder, QDate(2011, 3, 7))),
              QDir::fromNativeSeparators(c.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchivePathTest,
                         ::testing::Values(PathCase{"/backups", "/backups/201137.Ebak"},
                                           PathCase{"/backups/", "/backups/201137.Ebak"},
                                           PathCase{"/", "/201137.Ebak"},
                                           PathCase{"D:\\", "D:\\201137.Ebak"}));

struct EntryCase {
    const char* name;
    bool safe;
};

class EntryNameTest : public ::testing::TestWithParam<EntryCase> {};

// A name is accepted only if it stays inside the folder. No absolute path, drive letter, leading
// backslash, .. segment or empty name is allowed.
TEST_P(EntryNameTest, StaysInsideTheFolder) {
    EXPECT_EQ(isSafeEntryName(QString::fromUtf8(GetParam().name)), GetParam().safe)
        << GetParam().name;
}

// "pic/..jpg" is accepted because the dots are part of a file name, not a segment of their own.
// "c:x" is refused even without a slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryNameTest,
    ::testing::Values(EntryCase{"data.edb", true}, EntryCase{"enx/条码号码.enx", true},
                      EntryCase{"pic/", true}, EntryCase{"pic/..jpg", true},
                      EntryCase{"../data.edb", false}, EntryCase{"pic/../../x", false},
                      EntryCase{"..\\x", false}, EntryCase{"/etc/passwd", false},
                      EntryCase{"\\x", false}, EntryCase{"C:/x", false}, EntryCase{"c:x", false},
                      EntryCase{"", false}));

// Writes a ZIP archive of (name, bytes) entries with libzip; names ending in "/" are folders.
// A link entry stores its bytes as the target of a Unix link.
struct Entry {
    // A name ending in "/" makes a folder entry, and bytes are then ignored.
    QByteArray name;
    QByteArray bytes;
    // When set, the entry is marked as a Unix symbolic link whose target is bytes.
    bool link = false;
};

// Returns false if the archive cannot be opened, an entry cannot be added, or the final close
// fails.
bool writeArchive(const QString& path, const QList<Entry>& entries) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) {
        return false;
    }
    for (const Entry& e : entries) {
        // Folder entries carry no data, so they skip the source and compression steps below.
        if (e.name.endsWith('/')) {
            zip_dir_add(za, e.name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The buffer is not copied, so entries must stay alive until zip_close, which is when
        // libzip reads the bytes.
        zip_source_t* source = zip_source_buffer(za, e.bytes.constData(), e.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(za, e.name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(za);
            return false;
        }
        // Files are stored uncompressed, so their bytes appear in the archive as written. The
        // damaged-table case relies on this.
        zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0);
        if (e.link) {
            // The upper 16 bits of the Unix attributes hold the file mode. 0120777 is the
            // symbolic-link type with all permissions.
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0120777) << 16);
        }
    }
    // Writing happens on close, so a failure here means the archive was not written.
    return zip_close(za) == 0;
}

// Returns empty bytes when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entry names of an archive in order; a file that is not deflated is marked " (stored)".
QStringList entryNames(const QString& archive) {
    // If the archive cannot be opened, the loop never runs and the list is empty.
    QStringList names;
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
    // The count is read again on each pass. Entries are listed in the archive's own order.
    for (zip_int64_t i = 0; za && i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        const QString name = QString::fromUtf8(st.name);
        // Folder names are never marked as stored, since they have no data.
        const bool deflated = name.endsWith('/') || st.comp_method == ZIP_CM_DEFLATE;
        names.append(name + (deflated ? "" : " (stored)"));
    }
    // The archive is only read, so it is closed without writing anything back.
    if (za) {
        zip_discard(za);
    }
    return names;
}

// Each test gets fresh live and source folders and a temporary backups folder.
class BackupRestoreTest : public ::testing::Test {
protected:
    // The two folders differ in records, pictures and password store, so a restore can be seen in
    // every part.
    void SetUp() override {
        ASSERT_TRUE(live.add({product("A1", "苹果", "3.5"), product("A2", "梨")}));
        ASSERT_TRUE(live.writeFile("pic/A1.png", "png of A1"));
        ASSERT_TRUE(live.writeFile("admin.edb", "password store of the live folder"));
        ASSERT_TRUE(source.add({product("C1", "茶"), product("C2", "咖啡"), product("C3")}));
        ASSERT_TRUE(source.writeFile("pic/C1.jpg", "jpg of C1"));
        ASSERT_TRUE(source.writeFile("admin.edb", "password store of the archive"));
        // No progress callback and no error output are asked for.
        ASSERT_TRUE(zipFolder(source.folder.path(), good, {}, nullptr));
    }
    // Restores into the live folder with the shipped product password and no progress callback.
    RestoreResult restore(const QString& archive) {
        return restoreDataFolder(archive, live.folder, kProductPasswordShipped, {});
    }
    QString outside(const QString& name) const { return backups.filePath(name); }
    // Nothing but the data folder beside it: no staging left behind, nothing written outside.
    QStringList besideData() const {
        return QDir(live.dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    LibraryFolder live;
    LibraryFolder source;
    QTemporaryDir backups;
    // Declared after backups, so backups is already built when this path is made.
    const QString good = backups.filePath("good.Ebak");
};

TEST_F(BackupRestoreTest, ArchiveHoldsEveryFileAndFolderDeflatedWithRelativeNames) {
    // Folder entries are listed on their own, and no file is marked stored, so every file was
    // deflated.
    EXPECT_EQ(entryNames(good), QStringList({"admin.edb", "data.edb", "enx/", "enx/条码号码.enx",
                                             "pic/", "pic/C1.jpg"}));
    // An outside reader agrees that the archive is whole.
    EXPECT_TRUE(toolOutput("unzip", {"-tq", good}).has_value());
}

// 2011-1-13 and 2011-11-3 share one name, so the second zip overwrites the first archive at path.
TEST_F(BackupRestoreTest, ASecondBackupOfTheDayReplacesTheFirst) {
    const QString path = backupArchivePath(backups.path(), QDate(2011, 1, 13));
    ASSERT_TRUE(zipFolder(live.folder.path(), path, {}, nullptr));
    ASSERT_TRUE(live.writeFile("pic/A2.gif", "later picture"));
    std::vector<int> seen;
    // Collects each progress percentage, which is expected to rise in order and end at 100.
    ASSERT_TRUE(zipFolder(
        live.folder.path(), backupArchivePath(backups.path(), QDate(2011, 11, 3)),
        [&](int percent) { seen.push_back(percent); }, nullptr));
    EXPECT_TRUE(entryNames(path).contains("pic/A2.gif"));
    // Only the overwritten archive and good.Ebak exist, so no second file was made.
    EXPECT_EQ(QDir(backups.path()).entryList({"*.Ebak"}),
              QStringList({"2011113.Ebak", "good.Ebak"}));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// A missing target folder fails with a cause. A missing source folder must fail without touching
// an existing archive of the same name.
TEST_F(BackupRestoreTest, AFolderThatCannotBeWrittenFailsWithTheCauseAndKeepsTheOldArchive) {
    QString error;
    EXPECT_FALSE(zipFolder(live.folder.path(), outside("missing/x.Ebak"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    const QByteArray before = readAll(good);
    // Compares whole bytes of good.Ebak before and after to show the old archive was not replaced.
    EXPECT_FALSE(zipFolder(outside("no such folder"), good, {}, &error));
    EXPECT_EQ(readAll(good), before);
}

// The archive's table, password store and pictures replace the live ones. A1.png, which the
// archive lacks, stays.
TEST_F(BackupRestoreTest, RestoreBringsBackTableAndPasswordsAndKeepsLaterFiles) {
    std::vector<std::pair<int, int>> steps;
    const RestoreResult result =
        restoreDataFolder(good, live.folder, kProductPasswordShipped,
                          [&](int done, int total) { steps.emplace_back(done, total); });
    ASSERT_EQ(result.outcome, RestoreResult::Outcome::Restored) << result.error.toStdString();
    EXPECT_EQ(live.codes(), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(readAll(live.folder.passwordStore()), "password store of the archive");
    EXPECT_EQ(readAll(live.folder.pictures() + "/C1.jpg"), "jpg of C1");
    // A picture the archive does not hold stays.
    EXPECT_EQ(readAll(live.folder.pictures() + "/A1.png"), "png of A1");
    ASSERT_FALSE(steps.empty());
    // The last progress step reports done equal to total.
    EXPECT_EQ(steps.back().first, steps.back().second);
    // Only the data folder is left beside it, with no staging copy.
    EXPECT_EQ(besideData(), QStringList({"data"}));
}

// The restore must succeed even with no data folder to replace.
TEST_F(BackupRestoreTest, RestoreRebuildsAMissingDataFolder) {
    ASSERT_TRUE(QDir(live.folder.path()).removeRecursively());
    ASSERT_EQ(restore(good).outcome, RestoreResult::Outcome::Restored);
    EXPECT_EQ(live.codes(), QStringList({"C1", "C2", "C3"}));
}

// With a folder where the archive has admin.edb, the restore cannot place that file. It reports
// Failed and changes nothing.
TEST_F(BackupRestoreTest, AFolderWhereTheArchiveHasAFileChangesNothing) {
    ASSERT_TRUE(QFile::remove(live.folder.passwordStore()));
    // Recreates the password store's path as a folder.
    ASSERT_TRUE(QDir().mkpath(live.folder.passwordStore()));
    const auto before = live.snapshot();
    // Failed is kept apart from Refused: this archive is good, but the live folder blocks it.
    EXPECT_EQ(restore(good).outcome, RestoreResult::Outcome::Failed);
    EXPECT_EQ(live.snapshot(), before);
}

// Archives that must be refused whole, with the data folder left byte for byte as it was.
struct BadArchive {
    // what describes the case for failure messages. make builds the bad archive's bytes from the
    // source table and the good archive.
    const char* what;
    std::function<QByteArray(const QByteArray& table, const QByteArray& good)> make;
};

// The temporary folder is removed on return, so only the bytes survive. They are empty if writing
// failed.
QByteArray archiveOf(const QList<Entry>& entries) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.zip");
    return writeArchive(path, entries) ? readAll(path) : QByteArray();
}

// The table's bytes after a statement run on them by an outside program.
QByteArray tableWith(const QByteArray& table, const char* statement) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.edb");
    QFile file(path);
    // A short write returns empty bytes instead of a partial table.
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size()) {
        return {};
    }
    file.close();
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const bool ok = sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    // Reads the file after sqlite3_close, so the bytes include everything the statement wrote.
    return ok ? readAll(path) : QByteArray();
}

class RefusedArchiveTest : public BackupRestoreTest,
                           public ::testing::WithParamInterface<BadArchive> {};

// Each case writes its bytes as bad.Ebak and checks the restore refuses it with an error message.
// The live folder, what lies beside it, and its records A1 and A2 must all be unchanged.
TEST_P(RefusedArchiveTest, LeavesTheDataFolderAsItWas) {
    const QString bad = backups.filePath("bad.Ebak");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The source table and good archive are read fresh for each case.
        file.write(GetParam().make(readAll(source.folder.productTable()), readAll(good)));
    }
    const auto before = live.snapshot();
    const RestoreResult result = restore(bad);
    EXPECT_EQ(result.outcome, RestoreResult::Outcome::Refused) << GetParam().what;
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(live.snapshot(), before) << GetParam().what;
    EXPECT_EQ(besideData(), QStringList({"data"})) << GetParam().what;
    EXPECT_EQ(live.codes(), QStringList({"A1", "A2"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArchiveTest,
    ::testing::Values(
        BadArchive{"an entry leading out through ..",
                   [](const QByteArray& table, const QByteArray&) {
                       // The table is valid, so the refusal must come from the second entry's name
                       // alone.
                       return archiveOf({{"data.edb", table}, {"../evil.txt", "x"}});
                   }},
        BadArchive{"an absolute entry",
                   [](const QByteArray& table, const QByteArray&) {
                       return archiveOf({{"data.edb", table}, {"/tmp/evil.txt", "x"}});
                   }},
        BadArchive{"a link entry",
                   [](const QByteArray& table, const QByteArray&) {
                       // pic/A1.png would become a link to /etc/passwd if it were unpacked.
                       return archiveOf({{"data.edb", table}, {"pic/A1.png", "/etc/passwd", true}});
                   }},
        BadArchive{
            "a truncated archive",
            [](const QByteArray&, const QByteArray& good) { return good.left(good.size() / 2); }},
        BadArchive{"an archive cut before its last bytes",
                   [](const QByteArray&, const QByteArray& good) { return good.chopped(1); }},
        BadArchive{"a data.edb that is no table",
                   [](const QByteArray&, const QByteArray&) {
                       // data.edb holds text that is not a database, next to an empty pic folder.
                       return archiveOf({{"data.edb", "not a table"}, {"pic/", {}}});
                   }},
        BadArchive{"an empty file",
                   [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        BadArchive{"a foreign archive without a product table",
                   [](const QByteArray&, const QByteArray&) {
                       // The archive has no data.edb at all.
                       return archiveOf({{"readme.txt", "hello"}});
                   }},
        BadArchive{"a table entry whose bytes were damaged",
                   [](const QByteArray& table, const QByteArray&) {
                       // With one stored entry, the table's first 64 bytes locate where its data
                       // starts in the archive.
                       QByteArray zip = archiveOf({{"data.edb", table}});
                       // Stored, so the table's bytes stand in the archive as they are.
                       const qsizetype at = zip.indexOf(table.mid(0, 64)) + table.size() / 2;
                       // Changes that one byte, so the entry's data no longer matches what the
                       // archive recorded for it.
                       zip[at] = char(zip[at] ^ 0x5a);
                       return zip;
                   }},
        BadArchive{"a table with a trigger",
                   [](const QByteArray& table, const QByteArray&) {
                       // The trigger would delete every record after each insert.
                       return archiveOf(
                           {{"data.edb", tableWith(table,
                                                   "CREATE TRIGGER t AFTER INSERT ON records "
                                                   "BEGIN DELETE FROM records; END")}});
                   }},
        BadArchive{"a table with a view",
                   [](const QByteArray& table, const QByteArray&) {
                       // A view is refused like a trigger, even though it changes no data.
                       return archiveOf({{"data.edb", tableWith(table,
                                                                "CREATE VIEW v AS SELECT * FROM "
                                                                "records")}});
                   }},
        BadArchive{"not a ZIP at all",
                   [](const QByteArray& table, const QByteArray&) { return table; }}));

// The same trigger written straight into the source folder's table makes openProductTable fail,
// with an error that mentions triggers.
TEST_F(BackupRestoreTest, ATableFileWithATriggerDoesNotOpen) {
    const QByteArray table = tableWith(readAll(source.folder.productTable()),
                                       "CREATE TRIGGER t AFTER INSERT ON records "
                                       "BEGIN DELETE FROM records; END");
    ASSERT_FALSE(table.isEmpty());
    ASSERT_TRUE(source.writeFile("data.edb", table));
    RecordDatabase db;
    EXPECT_FALSE(openProductTable(db, source.folder, source.settings));
    EXPECT_TRUE(db.lastError().contains("triggers")) << db.lastError().toStdString();
}

// The archive is sound, but its table is opened with another password, so it is refused and
// nothing changes.
TEST_F(BackupRestoreTest, ATableWithAnotherPasswordIsRefused) {
    const auto before = live.snapshot();
    EXPECT_EQ(restoreDataFolder(good, live.folder, "other", {}).outcome,
              RestoreResult::Outcome::Refused);
    EXPECT_EQ(live.snapshot(), before);
}

#ifdef Q_OS_UNIX
// A restore killed at every step between its file operations, and at random moments, leaves a
// product table that opens with the old records or the restored ones.
TEST_F(BackupRestoreTest, ARestoreKilledAtAnyPointLeavesTheOldOrTheRestoredTable) {
    // Twenty 4096-byte pictures lengthen the restore, so there are more progress steps to kill at.
    for (int k = 0; k < 20; ++k) {
        ASSERT_TRUE(source.writeFile(QStringLiteral("pic/P%1.jpg").arg(k), QByteArray(4096, 'p')));
    }
    ASSERT_TRUE(zipFolder(source.folder.path(), good, {}, nullptr));
    // A trial restore into a throwaway folder counts the steps. steps keeps the last done value
    // reported.
    int steps = 0;
    {
        LibraryFolder probe;
        restoreDataFolder(good, probe.folder, kProductPasswordShipped,
                          [&](int done, int) { steps = done; });
    }
    // More than 20 steps are needed, so the kills spread across the whole restore.
    ASSERT_GT(steps, 20);
    const auto liveCopy = live.snapshot();
    const QStringList oldCodes{"A1", "A2"};
    const QStringList newCodes{"C1", "C2", "C3"};
    // A fixed seed makes the random delays repeat from run to run.
    std::mt19937 random(13);
    std::set<QString> outcomes;
    // Steps 1..steps kill from inside; the rest are killed from outside after a random delay.
    for (int trial = 1; trial <= steps + 12; ++trial) {
        // Each trial starts from the live folder as it was.
        ASSERT_TRUE(QDir(live.folder.path()).removeRecursively());
        // Rebuilds the live folder from the snapshot, folders from keys ending in "/" and files
        // from their bytes.
        ASSERT_TRUE(QDir().mkpath(live.folder.path()));
        for (auto it = liveCopy.begin(); it != liveCopy.end(); ++it) {
            if (it.key().endsWith('/')) {
                QDir().mkpath(live.folder.path() + '/' + it.key());
            } else {
                ASSERT_TRUE(live.writeFile(it.key(), it.value()));
            }
        }
        // Trials 1 to steps kill the child at that progress step. Later trials use 0, which no
        // step reports, so the kill comes from outside instead.
        const int killAt = trial <= steps ? trial : 0;
        // The restore runs in a forked child, so a SIGKILL ends it mid-way without harming the
        // test process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            restoreDataFolder(good, live.folder, kProductPasswordShipped, [&](int done, int) {
                // The child kills itself the moment the chosen step is reported.
                if (done == killAt) {
                    raise(SIGKILL);
                }
            });
            // _exit ends the child without running exit handlers or destructors copied from the
            // parent.
            _exit(0);
        }
        // Waits between 0 and 30000 microseconds before killing the child from outside.
        if (killAt == 0) {
            usleep(useconds_t(std::uniform_int_distribution<int>(0, 30000)(random)));
            kill(child, SIGKILL);
        }
        int status = 0;
        // Reaps the child before the folder is read, so no restore is still writing.
        waitpid(child, &status, 0);
        // Whatever the child left, the table must open with exactly the old codes or exactly the
        // new ones.
        const QStringList codes = live.codes();
        EXPECT_TRUE(codes == oldCodes || codes == newCodes)
            << "trial " << trial << ": " << codes.join(',').toStdString();
        // Records each outcome, so the end can check that both sides of the swap were reached.
        outcomes.insert(codes.join(','));
        // The next restore clears what the killed one left beside the data folder.
        if (trial == steps + 12) {
            // On the last trial, a full restore must succeed and clear any staging the killed
            // restores left beside the data folder.
            ASSERT_EQ(restore(good).outcome, RestoreResult::Outcome::Restored);
            EXPECT_EQ(besideData(), QStringList({"data"}));
        }
    }
    // The kill points reach both sides of the swap.
    EXPECT_EQ(outcomes.size(), 2u);
}
#endif

}  // namespace
}  // namespace cm
