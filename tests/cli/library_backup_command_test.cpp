/*
 * Drives the library backup and restore subcommands in process, using a LibraryFolder's folder as
 * the run folder and its settings as the store. The round trip adds one product, backs up, adds a
 * second and restores, so only the first code may come back; the archive's name and path are
 * derived from the current date. The refusal tests are parameterised: each writes made.Ebak with
 * the case's bytes, puts its path in place of "@" and expects one stderr line, the bad-input exit
 * code and an unchanged snapshot of the data folder.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "composer/library/backup_archive.h"
#include "tests/cli/cli_in_process.h"
#include "tests/library/library_folder.h"

namespace cm {
namespace {

class LibraryBackupCommandTest : public ::testing::Test {
protected:
    // Every run uses the library's folder as the run folder and its settings, so the commands see
    // the data the fixture added.
    CliResult run(const QStringList& arguments) {
        return runCliInProcess(arguments, library.dir.path(), library.settings);
    }

    LibraryFolder library;
    QTemporaryDir backups;
};

// The archive path and name are computed after the run from the current date, then checked against
// the file on disk and the end of stdout.
TEST_F(LibraryBackupCommandTest, BackupNamesTheArchiveAfterTheDayAndRestoreBringsItBack) {
    ASSERT_TRUE(library.add({product("6901234567892", "茶")}));
    const CliResult backup = run({"library", "backup", backups.path()});
    ASSERT_EQ(backup.code, kExitOk) << backup.err.toStdString();
    const QString archive = backupArchivePath(backups.path(), QDate::currentDate());
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(backup.out.trimmed().endsWith(backupArchiveName(QDate::currentDate())));

    ASSERT_TRUE(library.add({product("12345670")}));
    // Restoring over the later addition must leave exactly the code that was backed up.
    const CliResult restore = run({"library", "restore", archive});
    ASSERT_EQ(restore.code, kExitOk) << restore.err.toStdString();
    EXPECT_EQ(library.codes(), QStringList({"6901234567892"}));
}

struct Refusal {
    const char* what;
    QStringList arguments;  // "@" stands for a file or folder made by the test
    QByteArray file;
};

class LibraryBackupRefusalTest : public LibraryBackupCommandTest,
                                 public ::testing::WithParamInterface<Refusal> {};

// "@" is replaced in every argument by the path of made.Ebak, so "@.missing" names a file that is
// never made. The snapshot taken before the run must equal the one after it.
TEST_P(LibraryBackupRefusalTest, OneLineAndExitTwoWithTheDataFolderUnchanged) {
    const QString made = backups.filePath("made.Ebak");
    {
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().file);
    }
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("@", made);
    const auto before = library.snapshot();
    const CliResult result = run(arguments);
    EXPECT_EQ(result.code, kExitBadInput) << GetParam().what;
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith("codemaker-cli library: ")) << result.err.toStdString();
    EXPECT_EQ(library.snapshot(), before);
}

// An empty QByteArray writes a zero-length made.Ebak; "x" makes a file where the backup command
// expects a folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryBackupRefusalTest,
    ::testing::Values(Refusal{"not a ZIP archive", {"library", "restore", "@"}, "no archive"},
                      Refusal{"an empty file", {"library", "restore", "@"}, {}},
                      Refusal{"a missing archive", {"library", "restore", "@.missing"}, {}},
                      Refusal{"a backup folder that is a file", {"library", "backup", "@"}, "x"},
                      Refusal{"restore without a file", {"library", "restore"}, {}}));

}  // namespace
}  // namespace cm
