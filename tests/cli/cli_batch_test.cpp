// batch writes the run of the batch tab as the batch tab's code list file.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_list_file.h"
#include "tests/cli/cli_binary.h"

namespace cm {
namespace {

// Returns an empty array when the file cannot be opened, so a missing output compares unequal to
// any non-empty expected file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh CliBinary and therefore a fresh temporary folder; SetUp fails early if
// the binary was not built or the folder could not be created.
class CliBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(CliBinary::program())) << "build codemaker-cli first";
        ASSERT_TRUE(cli.isValid());
    }
    CliBinary cli;
};

struct RunCase {
    QStringList arguments;
    // Position passed to kindAt, matching the kind name in arguments: 0 EAN-13, 1 EAN-8, 2 UPC-A,
    // 3 UPC-E.
    int kind;
    const char* start;
    int count;
    RunMode mode;
    Separator separator;
    int codesWritten;  // the run stops where its trailing digits run out
};

// 690123499998 counts up from trailing 99998 and stops after 99999, writing 2 of 10; 690123400002
// counts down through 00001 to 00000, writing 3; UPC-E 123999 writes 1 of 4, because its three
// trailing digits are already 999.
const RunCase kRuns[] = {
    {{"EAN-13", "690123456789", "--count", "12"},
     0,
     "690123456789",
     12,
     RunMode::Ascending,
     Separator::Blank,
     12},
    {{"EAN-13", "690123499998", "--count", "10"},
     0,
     "690123499998",
     10,
     RunMode::Ascending,
     Separator::Blank,
     2},
    {{"EAN-13", "690123400002", "--count", "10", "--mode", "down", "--separator", "newline"},
     0,
     "690123400002",
     10,
     RunMode::Descending,
     Separator::LineBreak,
     3},
    {{"EAN-8", "6901234", "--count", "5", "--mode", "copy"},
     1,
     "6901234",
     5,
     RunMode::Copy,
     Separator::Blank,
     5},
    {{"UPC-A", "03600029145", "--count", "1", "--mode", "down"},
     2,
     "03600029145",
     1,
     RunMode::Descending,
     Separator::Blank,
     1},
    {{"UPC-E", "123999", "--count", "4"}, 3, "123999", 4, RunMode::Ascending, Separator::Blank, 1},
};

TEST_F(CliBatchTest, WritesTheBatchTabsRunAsItsCodeListFile) {
    for (const RunCase& c : kRuns) {
        const QString shown = c.arguments.join(' ');
        // The library run is the reference, and writeCodeListFile turns it into the exact bytes
        // the batch tab saves, so the command must match them byte for byte.
        const QStringList expected = generateRun(*kindAt(c.kind), c.start, c.count, c.mode).codes;
        ASSERT_EQ(expected.size(), c.codesWritten) << shown.toStdString();
        ASSERT_TRUE(writeCodeListFile(cli.path("tab.txt"), expected, c.separator));

        // Without -o the list goes to standard output; with -o it goes only to the file, and
        // standard output stays empty.
        const CliRun toStdout = cli.run(QStringList{"batch"} + c.arguments);
        EXPECT_EQ(toStdout.exitCode, 0) << shown.toStdString();
        EXPECT_EQ(toStdout.out, readAll(cli.path("tab.txt"))) << shown.toStdString();

        const CliRun toFile =
            cli.run(QStringList{"batch"} + c.arguments + QStringList{"-o", "cli.txt"});
        EXPECT_EQ(toFile.exitCode, 0) << shown.toStdString();
        EXPECT_TRUE(toFile.out.isEmpty());
        EXPECT_EQ(readAll(cli.path("cli.txt")), readAll(cli.path("tab.txt")))
            << shown.toStdString();
        EXPECT_EQ(readCodeListFile(cli.path("cli.txt")), expected);

        // A run cut short is still written, with the tab's warning naming how many it holds.
        const QByteArray warning =
            QStringLiteral("根据编码规则只能生成%1个条码，请核对！").arg(c.codesWritten).toUtf8();
        // The warning appears on standard error exactly when fewer codes were written than
        // requested, with the written count formatted into it; the comparison is made on UTF-8
        // bytes.
        EXPECT_EQ(toFile.err.contains(warning), c.codesWritten < c.count) << shown.toStdString();
    }
}

// The default mode is ascending and the default separator a blank, so splitting standard output on
// blanks gives the codes; sorting both lists shows the shuffle only reordered them.
TEST_F(CliBatchTest, ShuffleKeepsTheCodesOfTheRun) {
    const CliRun run = cli.run({"batch", "EAN-8", "6901234", "--count", "300", "--shuffle"});
    ASSERT_EQ(run.exitCode, 0);
    QStringList shuffled = QString::fromLatin1(run.out).split(' ');
    QStringList plain = generateRun(*kindAt(1), "6901234", 300, RunMode::Ascending).codes;
    EXPECT_NE(shuffled, plain);
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(shuffled, plain);
}

// A start of the wrong length is refused with exit code 2 and a message naming the required digit
// count, and the -o file is never created.
TEST_F(CliBatchTest, RefusedRunWritesNoFile) {
    const CliRun run = cli.run({"batch", "UPC-E", "12345", "--count", "3", "-o", "cli.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("UPC-E takes 6 digits")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(cli.path("cli.txt")));
}

}  // namespace
}  // namespace cm
