/*
 * Tests the "library" command of the command-line tool, running it in process. Each test starts
 * from a temporary run folder where `library init` has already succeeded. Records are added to the
 * product table directly through RecordDatabase, and the command runs through runCliInProcess with
 * the same folder and settings. Each test then checks the exit code, the exact stdout and stderr
 * text, and the table contents afterwards. Bad arguments and malformed import files are parameter
 * tables: each case names a fragment that must appear in a single stderr line.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "tests/cli/cli_in_process.h"
#include "tests/support/map_settings.h"

namespace cm {
namespace {

class LibraryCommandTest : public ::testing::Test {
protected:
    // Init runs before every test, including the bad-input cases, so each test has a product table
    // in the default folder. An ASSERT here stops the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(run({"library", "init"}).code, kExitOk);
    }
    // Passes the temporary folder as the run folder and shares `settings` with the database
    // helpers below, so the command and the direct table access see the same table.
    CliResult run(const QStringList& arguments) {
        return runCliInProcess(arguments, dir.path(), settings);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the bytes unchanged, so a test controls line endings and encoding exactly. The QFile
    // closes at scope end, which flushes the file before the command reads it.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Tests pass lists with fewer fields than the header, such as {"1", "a"}. A failed ASSERT
    // returns only from this helper; gtest then still fails the test.
    void addRecords(const QList<QVariantList>& records) {
        RecordDatabase db;
        ASSERT_TRUE(openProductTable(db, folder, settings));
        for (const QVariantList& record : records) {
            ASSERT_TRUE(db.addRecord(record));
        }
    }
    // Walks every record in storage order until firstRecord or skipRecord returns false; an empty
    // table gives an empty list. EXPECT is used because gtest's ASSERT works only in functions
    // returning void.
    QList<QStringList> records(const DataFolder& from) {
        RecordDatabase db;
        EXPECT_TRUE(openProductTable(db, from, settings));
        QList<QStringList> all;
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            all.append(db.readRecord());
        }
        return all;
    }

    QTemporaryDir dir;
    MapSettings settings;
    // Must stay declared after `dir`: members initialize in declaration order, and this one reads
    // dir.path().
    DataFolder folder = DataFolder::ofRunFolder(dir.path());
};

const QByteArray kHeader =
    "产品编号,条码号码,条码类型,厂商识别代码,产品名称,产品产地,等级,数量,进库日期,零售价格,"
    "批发价格,备注,产品图片,人民币\r\n";

// Builds a 14-column CRLF line with `code` in column 2 and `flag` last. Commas or quotes in `code`
// change the parsing, so row("444,x") yields 15 columns.
QByteArray row(const QByteArray& code, const QByteArray& flag = "true") {
    return "P," + code + ",EAN-13,690,名称,产地,一级,5,2011年3月7日,12.5,10,,," + flag + "\r\n";
}

struct BadInputCase {
    const char* name;
    QStringList arguments;
    const char* says;
};

class BadInputTest : public LibraryCommandTest,
                     public ::testing::WithParamInterface<BadInputCase> {};

// Every bad case must exit with kExitBadInput, print exactly one newline-ended line on stderr
// containing `says`, and leave stdout empty.
TEST_P(BadInputTest, EndsWithExitCodeTwoAndOneLine) {
    const CliResult r = run(GetParam().arguments);
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().says)) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
}

// The lambda turns each case's name into its test name. The cases also fix where options may sit:
// --data may precede the action, but an option given without its value, or an unknown one, names
// that option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadInputTest,
    ::testing::Values(BadInputCase{"nothing", {}, "no command"},
                      BadInputCase{"unknownCommand", {"frobnicate"}, "unknown command"},
                      BadInputCase{"noAction", {"library"}, "no action"},
                      BadInputCase{"unknownAction", {"library", "drop"}, "unknown action drop"},
                      BadInputCase{"unknownOption", {"library", "--force", "count"}, "--force"},
                      BadInputCase{"dataWithoutFolder", {"library", "count", "--data"}, "--data"},
                      BadInputCase{"extraArgument", {"library", "count", "x"}, "no argument"},
                      BadInputCase{"exportWithoutFile", {"library", "export"}, "one file"},
                      BadInputCase{"noTableThere",
                                   {"library", "--data", "/nonexistent", "count"},
                                   "no product table in /nonexistent"},
                      BadInputCase{"unreadableFile",
                                   {"library", "import", "/nonexistent.csv"},
                                   "cannot read /nonexistent.csv"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LibraryCommandTest, HelpListsCommandsAndActions) {
    const CliResult top = run({"--help"});
    EXPECT_EQ(top.code, kExitOk);
    EXPECT_TRUE(top.out.contains("library"));
    const CliResult library = run({"library", "--help"});
    EXPECT_EQ(library.code, kExitOk);
    // The library help must show each action together with its argument form, such as "export
    // FILE.csv".
    for (const char* action : {"count", "export FILE.csv", "import FILE.csv", "init"}) {
        EXPECT_TRUE(library.out.contains(action)) << action;
    }
}

// Without --data, count reads the default folder. --data works before the action (init) and after
// it (count), and a freshly initialized folder counts "0\n".
TEST_F(LibraryCommandTest, CountsTheRecordsOfTheDefaultOrGivenDataFolder) {
    addRecords({{"1", "a"}, {"2", "b"}});
    EXPECT_EQ(run({"library", "count"}).out, "2\n");
    const QString other = path("other");
    ASSERT_EQ(run({"library", "--data", other, "init"}).code, kExitOk);
    const CliResult r = run({"library", "count", "--data", other});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.out, "0\n");
}

TEST_F(LibraryCommandTest, ExportWritesEveryRecordInStorageOrderAndImportReadsItBack) {
    // The first record needs quoting on export: a comma, a CRLF and double quotes inside fields.
    // The second has an empty product number and the third only three fields. Export writes the
    // short record with ten empty columns and the flag "false", 14 columns in all, and keeps the
    // leading zeros of 0012345.
    const QList<QVariantList> stored = {
        {"P1", "6901234567892", "EAN-13", "690", "品名, with comma", "产地", "一级", "5",
         "2011年3月7日", "12.5", "", "two\r\nlines and \"quotes\"", "6901234567892.jpg", true},
        {"", "123", "", "", "", "", "", "", "", "", "", "", "", false},
        {"P0", "0012345", "UPC-E"},
    };
    addRecords(stored);
    const CliResult exported = run({"library", "export", path("out.csv")});
    ASSERT_EQ(exported.code, kExitOk) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "exported 3 records to " + path("out.csv") + "\n");
    QFile file(path("out.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith(kHeader));
    // The record stored last comes out last, which shows the export follows storage order.
    EXPECT_TRUE(text.endsWith("P0,0012345,UPC-E,,,,,,,,,,,false\r\n"));

    // A second folder, initialized through --data, receives the export. Equal record lists show
    // the quoted fields survive the round trip.
    const DataFolder copy(path("copy"));
    ASSERT_EQ(run({"library", "--data", copy.path(), "init"}).code, kExitOk);
    const CliResult imported = run({"library", "--data", copy.path(), "import", path("out.csv")});
    ASSERT_EQ(imported.code, kExitOk) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "imported 3 records, skipped 0\n");
    EXPECT_EQ(records(copy), records(folder));
}

TEST_F(LibraryCommandTest, ImportSkipsCodesAlreadyStoredOrRepeatedAndNamesTheirLines) {
    addRecords({{"old", "111"}});
    writeFile("in.csv", kHeader + row("111") + row("222") + row("333", "false") + row("222") +
                            row("444", "") + row("555", "TRUE") + row("666", "False") +
                            row("777", "1") + row("888", "0"));
    const CliResult r = run({"library", "import", path("in.csv")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.out, "imported 7 records, skipped 2\n");
    EXPECT_EQ(r.err,
              "skipped line 2: code 111 is already stored\n"
              "skipped line 5: code 222 repeats an earlier line\n");
    // Eight records: the stored "old" one first, then the seven imported ones in file order.
    const QList<QStringList> all = records(folder);
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[0][0], "old");
    QStringList codes;
    QStringList flags;
    for (const QStringList& record : all) {
        codes.append(record[1]);
        // Column 14 holds the flag. The "old" record, added without it, reads back "false". Empty
        // and "0" become "false"; "TRUE" and "1" become "true".
        flags.append(record[13]);
    }
    EXPECT_EQ(codes, QStringList({"111", "222", "333", "444", "555", "666", "777", "888"}));
    // Spreadsheets write the flags in capitals, databases as 1 and 0.
    EXPECT_EQ(flags,
              QStringList({"false", "true", "false", "false", "true", "false", "true", "false"}));
}

struct MalformedCase {
    const char* name;
    QByteArray text;
    const char* says;
};

class MalformedImportTest : public LibraryCommandTest,
                            public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedImportTest, RefusesTheFileWithItsLineAndImportsNothing) {
    addRecords({{"old", "111"}});
    const QList<QStringList> before = records(folder);
    writeFile("bad.csv", GetParam().text);
    const CliResult r = run({"library", "import", path("bad.csv")});
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().says)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nothing imported"));
    EXPECT_EQ(records(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedImportTest,
    ::testing::Values(
        MalformedCase{"empty", "", "line 1: the header"},
        MalformedCase{"headerMissing", row("222") + row("333"), "line 1: the header"},
        MalformedCase{
            "headerReordered",
            "条码号码,产品编号,条码类型,厂商识别代码,产品名称,产品产地,等级,数量,进库日期,"
            "零售价格,批发价格,备注,产品图片,人民币\n",
            "line 1: the header"},
        MalformedCase{"tooFewColumns", kHeader + row("222") + "P,333,EAN-13\r\n",
                      "line 3: 3 columns, expected 14"},
        MalformedCase{"tooManyColumnsLate", kHeader + row("222") + row("333") + row("444,x"),
                      "line 4: 15 columns"},
        MalformedCase{"quoteInBareField", kHeader + row("22\"2"), "line 2: a quote inside"},
        MalformedCase{"quoteNeverClosed", kHeader + row("222") + row("\"333"), "line 3: a quoted"},
        MalformedCase{"lineCountsBreaksInQuotes", kHeader + row("\"2\n2\"") + row("333", "yes"),
                      "line 4: 人民币 must be"},
        MalformedCase{"flagNumberOtherThanOneOrZero", kHeader + row("222", "2"),
                      "line 2: 人民币 must be"},
        MalformedCase{"notUtf8", kHeader + row("\xff\xfe"), "line 2: the file is not UTF-8"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cm
