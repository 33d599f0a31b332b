/*
 * Tests RecordDatabase, a table store kept in SQLite files with numbered records, a current record
 * cursor, index files, field searches, copies, sorted copies, passwords and transactions. Before
 * each test the fixture creates a four-field table and an index file for the first field in a
 * temporary folder, then opens the table under alias "t" with that index. Record numbers count
 * from 1: moving past the last record leaves the number at count + 1, and moving before the first
 * leaves it at 0. Parameterised suites drive cursor moves, index lookups, field conditions, sort
 * orders and damaged files through the same fixture. Several tests close and reopen the table, or
 * open a second RecordDatabase on it, to check what reached the file.
 */
#include "composer/platform/records/record_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace cm {
namespace {

// The API numbers fields from 1, so field k is kFields[k - 1]; the Memo and Flag fields are given
// width 0.
const QList<FieldSpec> kFields = {
    {QStringLiteral("条码号码"), FieldType::Text, 20},
    {QStringLiteral("产品名称"), FieldType::Text, 60},
    {QStringLiteral("备注"), FieldType::Memo, 0},
    {QStringLiteral("人民币"), FieldType::Flag, 0},
};

class RecordDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The table and the index file are created before any table is opened, and the index file
        // is bound to the first field by name.
        ASSERT_TRUE(db.createTable(path("t.edb"), kFields));
        ASSERT_TRUE(
            RecordDatabase::createIndexFile(path("条码号码.enx"), QStringLiteral("条码号码")));
        open();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // When the open fails, the last error is streamed into the failure message.
    void open(const QString& password = {}) {
        ASSERT_TRUE(db.openTable(path("t.edb"), "t", password, {path("条码号码.enx")}))
            << db.lastError().toStdString();
    }
    void addCodes(const QStringList& codes) {
        for (const QString& code : codes) {
            // Each record gets only its code and a name built from it, leaving the memo and flag
            // fields to their empty defaults.
            ASSERT_TRUE(db.addRecord({code, QStringLiteral("名") + code}));
        }
    }
    // The walk stops when skipRecord returns false, which leaves the cursor past the last record
    // afterwards.
    QStringList column(int position) {
        QStringList values;
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            values.append(db.readField(position));
        }
        return values;
    }

    QTemporaryDir dir;
    RecordDatabase db;
};

TEST_F(RecordDatabaseTest, KeepsChineseFieldNamesTypesAndOrder) {
    ASSERT_EQ(db.fieldCount(), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(db.fieldName(k), kFields[k - 1].name);
        EXPECT_EQ(db.field(k).type, kFields[k - 1].type);
        EXPECT_EQ(db.field(k).width, kFields[k - 1].width);
    }
    EXPECT_EQ(db.fieldPosition(QStringLiteral("备注")), 3);
    // An unknown name gives position 0, and a position past the last field gives an empty name.
    EXPECT_EQ(db.fieldPosition(QStringLiteral("无此字段")), 0);
    EXPECT_EQ(db.fieldName(5), QString());
}

TEST_F(RecordDatabaseTest, AddLeavesLaterFieldsEmptyAndReadsFlagsAsText) {
    ASSERT_TRUE(db.addRecord({"6901234567892"}));
    EXPECT_EQ(db.recordNumber(), 1);
    // A flag field left out reads back as "false", and every field is returned as text.
    EXPECT_EQ(db.readRecord(), QStringList({"6901234567892", "", "", "false"}));
    ASSERT_TRUE(db.addRecord({"2", "名", "备注 with, comma", true}));
    EXPECT_EQ(db.recordNumber(), 2);
    EXPECT_EQ(db.readField(QStringLiteral("人民币")), "true");
    EXPECT_EQ(db.readField(QStringLiteral("备注")), "备注 with, comma");
    // The string "true" sets the flag just as the bool true does.
    ASSERT_TRUE(db.addRecord({"3", "", "", "true"}));
    EXPECT_EQ(db.readField(4), "true");
    // Five values for a four-field table are refused and add no record, so the count stays 3.
    EXPECT_FALSE(db.addRecord({"1", "2", "3", true, "one too many"}));
    EXPECT_EQ(db.recordCount(), 3);
}

TEST_F(RecordDatabaseTest, WritesPersistAcrossOpenings) {
    addCodes({"a", "b"});
    db.closeAllTables();
    EXPECT_FALSE(db.isOpen("t"));
    open();
    EXPECT_EQ(column(1), QStringList({"a", "b"}));
    EXPECT_EQ(db.recordNumber(), 0 + 3);  // the loop above ran past the last record
}

struct MoveCase {
    const char* name;
    // start is the record to go to, skip is the signed step, onRecord is what skipRecord should
    // return, and number is where the cursor should end.
    int start;
    int skip;
    bool onRecord;
    int number;
};

class RecordMoveTest : public RecordDatabaseTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RecordMoveTest, NumbersCountFromOneAndStopAtTheEnds) {
    addCodes({"a", "b", "c"});
    const MoveCase& c = GetParam();
    ASSERT_TRUE(db.goToRecord(c.start));
    EXPECT_EQ(db.skipRecord(c.skip), c.onRecord);
    EXPECT_EQ(db.recordNumber(), c.number);
    // With three records, only number 4 (count + 1) is the end; number 0, before the first record,
    // is not.
    EXPECT_EQ(db.atEnd(), c.number == 4);
    // Record k holds the letter 'a' + k - 1, so "back" from 3 by -2 reaches 1 and reads "a", and
    // off any record the field reads empty.
    EXPECT_EQ(db.readField(1), c.onRecord ? QString(QChar(u'a' + c.number - 1)) : QString());
}

// Long skips stop at the ends instead of failing elsewhere: 1 + 100 lands on 4 and 2 - 100 lands
// on 0.
INSTANTIATE_TEST_SUITE_P(Moves, RecordMoveTest,
                         ::testing::Values(MoveCase{"forward", 1, 1, true, 2},
                                           MoveCase{"toLast", 1, 2, true, 3},
                                           MoveCase{"pastLast", 3, 1, false, 4},
                                           MoveCase{"farPastLast", 1, 100, false, 4},
                                           MoveCase{"back", 3, -2, true, 1},
                                           MoveCase{"beforeFirst", 1, -1, false, 0},
                                           MoveCase{"farBeforeFirst", 2, -100, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RecordDatabaseTest, GoToRefusesNumbersOutsideTheTable) {
    // On an empty table there is no first record, and the cursor is at the end.
    EXPECT_FALSE(db.firstRecord());
    EXPECT_TRUE(db.atEnd());
    addCodes({"a", "b"});
    ASSERT_TRUE(db.goToRecord(2));
    EXPECT_FALSE(db.goToRecord(0));
    EXPECT_FALSE(db.goToRecord(3));
    // A refused goToRecord leaves the cursor where it was.
    EXPECT_EQ(db.recordNumber(), 2);
    ASSERT_TRUE(db.lastRecord());
    EXPECT_EQ(db.readField(1), "b");
}

TEST_F(RecordDatabaseTest, ReadsAcrossPagesInBothDirections) {
    QStringList codes;
    for (int i = 1; i <= 1200; ++i) {
        codes.append(QString::number(i));
    }
    // All 1200 adds go into one transaction, and the table is then read forward, backward one step
    // at a time, and by a jump to record 700.
    ASSERT_TRUE(db.beginTransaction());
    addCodes(codes);
    ASSERT_TRUE(db.commitTransaction());
    EXPECT_EQ(column(1), codes);
    ASSERT_TRUE(db.goToRecord(1200));
    for (int i = 1200; i >= 1; --i, db.skipRecord(-1)) {
        ASSERT_EQ(db.readField(1), QString::number(i));
    }
    ASSERT_TRUE(db.goToRecord(700));
    EXPECT_EQ(db.readField(2), QStringLiteral("名700"));
}

TEST_F(RecordDatabaseTest, ModifyChangesGivenFieldsAndKeepsOmittedOnes) {
    ASSERT_TRUE(db.addRecord({"1", "旧名", "旧备注", true}));
    // A null QVariant, or a field past the end of a shorter list, keeps the stored value, while an
    // empty string clears the field, as the memo shows below.
    ASSERT_TRUE(db.modifyRecord({QVariant(), "新名"}));
    EXPECT_EQ(db.readRecord(), QStringList({"1", "新名", "旧备注", "true"}));
    ASSERT_TRUE(db.modifyRecord({"2", QVariant(), "", false}));
    EXPECT_EQ(db.readRecord(), QStringList({"2", "新名", "", "false"}));
    db.skipRecord();
    // Once the cursor has moved past the last record there is no current record to modify.
    EXPECT_FALSE(db.modifyRecord({"3"}));
}

TEST_F(RecordDatabaseTest, PurgeRemovesMarkedRecordsAndRenumbers) {
    addCodes({"a", "b", "c", "d", "e"});
    // Deleting only marks the record, which stays readable under its number until purgeDeleted.
    for (const int number : {2, 4}) {
        ASSERT_TRUE(db.goToRecord(number));
        ASSERT_TRUE(db.deleteRecord());
        EXPECT_TRUE(db.isDeleted());
    }
    // Marked records keep their numbers until the purge.
    EXPECT_EQ(db.recordCount(), 5);
    EXPECT_EQ(column(1), QStringList({"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(db.purgeDeleted());
    EXPECT_EQ(db.recordCount(), 3);
    // After the purge the survivors are renumbered 1 to 3, the cursor is on record 1, and the
    // index finds "e" at its new number 3.
    EXPECT_EQ(db.recordNumber(), 1);
    EXPECT_EQ(column(1), QStringList({"a", "c", "e"}));
    ASSERT_TRUE(db.setCurrentIndex(QStringLiteral("条码号码")));
    ASSERT_TRUE(db.findByIndex("e"));
    EXPECT_EQ(db.recordNumber(), 3);
    addCodes({"f"});
    // Adding a record moves the cursor onto the new record.
    EXPECT_EQ(db.recordNumber(), 4);
    EXPECT_EQ(column(1), QStringList({"a", "c", "e", "f"}));
}

TEST_F(RecordDatabaseTest, ClearLeavesNoRecords) {
    addCodes({"a", "b"});
    ASSERT_TRUE(db.clearTable());
    EXPECT_EQ(db.recordCount(), 0);
    EXPECT_TRUE(db.atEnd());
    db.closeAllTables();
    // Reopening shows that the clear reached the file.
    open();
    EXPECT_EQ(db.recordCount(), 0);
}

TEST_F(RecordDatabaseTest, TransactionsKeepAllOrNothing) {
    addCodes({"a"});
    ASSERT_TRUE(db.beginTransaction());
    addCodes({"b", "c"});
    EXPECT_EQ(db.recordCount(), 3);
    // Rollback drops "b" and "c" but keeps "a", which was added before the transaction began.
    db.rollbackTransaction();
    EXPECT_EQ(column(1), QStringList({"a"}));
    ASSERT_TRUE(db.beginTransaction());
    // A second begin while a transaction is open is refused, and the open transaction goes on to
    // commit normally.
    EXPECT_FALSE(db.beginTransaction());
    addCodes({"d"});
    ASSERT_TRUE(db.commitTransaction());
    db.closeAllTables();
    open();
    EXPECT_EQ(column(1), QStringList({"a", "d"}));
}

struct KeyCase {
    const char* name;
    const char16_t* key;
    int number;  // 0: not found
};

class FindByIndexTest : public RecordDatabaseTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FindByIndexTest, FindsTheFirstRecordWhoseKeyIsByteForByteEqual) {
    // Records 1 to 6 hold "123", "abc", full-width "１２３", "123 " with a trailing blank, a second
    // "abc", and "条码".
    addCodes({"123", "abc", "１２３", "123 ", "abc", "条码"});
    ASSERT_TRUE(db.setCurrentIndex(QStringLiteral("条码号码")));
    EXPECT_EQ(db.currentIndex(), QStringLiteral("条码号码"));
    // The cursor starts on record 6, yet finds land on earlier records, so the search is not
    // limited to records from the cursor onward; a miss leaves the cursor at 7, past the end.
    db.goToRecord(6);
    const KeyCase& c = GetParam();
    EXPECT_EQ(db.findByIndex(QString::fromUtf16(c.key)), c.number != 0);
    EXPECT_EQ(db.recordNumber(), c.number != 0 ? c.number : 7);
}

// The duplicate "abc" resolves to record 2, the first of the two, and other case, a prefix or an
// empty key find nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, FindByIndexTest,
    ::testing::Values(KeyCase{"plain", u"123", 1}, KeyCase{"fullWidth", u"１２３", 3},
                      KeyCase{"trailingBlank", u"123 ", 4}, KeyCase{"firstOfTwo", u"abc", 2},
                      KeyCase{"chinese", u"条码", 6}, KeyCase{"otherCase", u"ABC", 0},
                      KeyCase{"part", u"12", 0}, KeyCase{"empty", u"", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(RecordDatabaseTest, FindByIndexNeedsACurrentIndex) {
    addCodes({"a"});
    EXPECT_EQ(db.currentIndex(), QString());
    EXPECT_FALSE(db.findByIndex("a"));
    // Only a field whose index file was given at opening can become the current index.
    EXPECT_FALSE(db.setCurrentIndex(QStringLiteral("产品名称")));
}

struct ConditionCase {
    const char* name;
    FieldTest test;
    // FieldTest holds the field name, the comparison, the value and, last, a flag that the cases
    // show makes Latin letters compare without case.
    QList<int> numbers;  // every record that the scan finds, in order
};

class FindRecordTest : public RecordDatabaseTest,
                       public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(FindRecordTest, ScansForwardFromTheCurrentRecord) {
    // Records 1 to 7 get these names, and the flag is true exactly where the name is "abc", which
    // is records 1 and 7.
    const QStringList names = {"abc", "ABC", "Abc", "abcd", "", "ａｂｃ", "abc"};
    for (const QString& name : names) {
        ASSERT_TRUE(db.addRecord({"1", name, "", name == "abc"}));
    }
    QList<int> found;
    db.firstRecord();
    // findRecord stops on the next matching record, counting the current one, so skipRecord is
    // needed to move past each match before the next search.
    while (db.findRecord({{GetParam().test}})) {
        found.append(db.recordNumber());
        db.skipRecord();
    }
    EXPECT_TRUE(db.atEnd());
    EXPECT_EQ(found, GetParam().numbers);
}

const QString kName = QStringLiteral("产品名称");

// Ignoring case does not fold full-width letters to Latin ones, and NotEqual includes both the
// empty name (5) and the full-width one (6).
INSTANTIATE_TEST_SUITE_P(
    Conditions, FindRecordTest,
    ::testing::Values(
        ConditionCase{"exact", {kName, FieldTest::Op::Equal, "abc", false}, {1, 7}},
        ConditionCase{"latinCaseIgnored", {kName, FieldTest::Op::Equal, "abc", true}, {1, 2, 3, 7}},
        ConditionCase{"fullWidthStaysWhole", {kName, FieldTest::Op::Equal, "ＡＢＣ", true}, {}},
        ConditionCase{"empty", {kName, FieldTest::Op::Equal, "", false}, {5}},
        ConditionCase{"notEqual", {kName, FieldTest::Op::NotEqual, "abc", false}, {2, 3, 4, 5, 6}},
        ConditionCase{
            "flag", {QStringLiteral("人民币"), FieldTest::Op::Equal, "true", false}, {1, 7}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RecordDatabaseTest, FindRecordWithAnUnknownFieldFindsNothing) {
    addCodes({"a"});
    db.firstRecord();
    // One unknown field makes the search fail, while an empty condition list matches the current
    // record without moving the cursor.
    EXPECT_FALSE(db.findRecord({{{QStringLiteral("无此字段"), FieldTest::Op::Equal, "a"}}}));
    EXPECT_TRUE(db.findRecord({}));
    EXPECT_EQ(db.recordNumber(), 1);
}

TEST_F(RecordDatabaseTest, CopyTakesMatchingRecordsFromTheCurrentOneWithFieldsAndPassword) {
    // The password is set before any record is added, and the copy must require it too.
    ASSERT_TRUE(db.setTablePassword("tavimo"));
    for (const char* name : {"x", "y", "x", "x"}) {
        ASSERT_TRUE(db.addRecord({"c", name, "备注", true}));
    }
    ASSERT_TRUE(db.goToRecord(2));
    // With the cursor on record 2, only records 2 to 4 are scanned; of these, records 3 and 4 have
    // name "x", so two records are copied and record 1 is skipped though it also matches.
    ASSERT_TRUE(db.copyRecords(path("copy.edb"), {{{kName, FieldTest::Op::Equal, "x"}}}));
    EXPECT_EQ(db.recordNumber(), 2);
    EXPECT_FALSE(db.openTable(path("copy.edb"), "c", "wrong"));
    // Opening a table makes its alias the current table.
    ASSERT_TRUE(db.openTable(path("copy.edb"), "c", "tavimo"));
    EXPECT_EQ(db.currentTable(), "c");
    EXPECT_EQ(db.recordCount(), 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(db.field(k).name, kFields[k - 1].name);
        EXPECT_EQ(db.field(k).type, kFields[k - 1].type);
    }
    EXPECT_EQ(db.readRecord(), QStringList({"c", "x", "备注", "true"}));
    // A table that is open is never the target of a copy.
    ASSERT_TRUE(db.setCurrentTable("t"));
    // copy.edb is still open under alias "c", so copying onto it is refused.
    EXPECT_FALSE(db.copyRecords(path("copy.edb"), {}));
}

TEST_F(RecordDatabaseTest, FailedCopyLeavesTheTargetAsItWas) {
    addCodes({"a"});
    QFile old(path("old.edb"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier contents");
    old.close();
    db.firstRecord();
    // The copy fails on the unknown field, and the folder still holds just t.edb, the index file
    // and old.edb, so no partial copy is left.
    EXPECT_FALSE(db.copyRecords(path("old.edb"), {{{QStringLiteral("无此字段"), {}, "a"}}}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

struct SortCase {
    const char* name;
    bool ascending;
    QStringList expected;  // fields 1 and 3 joined by "/"
};

class SortTableTest : public RecordDatabaseTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortTableTest, OrdersByCodePageBytesAndKeepsStorageOrderOfEqualKeys) {
    // 啊 (B0A1) comes before 一 (D2BB) in code page 936, though U+4E00 precedes U+554A.
    const QStringList keys = {"9", "一", "10", "啊", "9", "B", "a", "一"};
    ASSERT_TRUE(db.setTablePassword("pw"));
    for (int i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(db.addRecord({keys[i], "", QString::number(i + 1)}));
    }
    // The sorted records go to a new file that is then opened with the same password, which shows
    // the password carries over.
    ASSERT_TRUE(db.sortTable(path("sorted.edb"), QStringLiteral("条码号码"), GetParam().ascending));
    ASSERT_TRUE(db.openTable(path("sorted.edb"), "s", "pw"));
    QStringList got;
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        got.append(db.readField(1) + "/" + db.readField(3));
    }
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(db.fieldName(2), kName);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortTableTest,
    ::testing::Values(
        SortCase{"ascending", true, {"10/3", "9/1", "9/5", "B/6", "a/7", "啊/4", "一/2", "一/8"}},
        SortCase{
            "descending", false, {"一/2", "一/8", "啊/4", "a/7", "B/6", "9/1", "9/5", "10/3"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RecordDatabaseTest, SortRefusesAnUnknownField) {
    EXPECT_FALSE(db.sortTable(path("s.edb"), QStringLiteral("无此字段"), true));
    // A refused sort creates no output file.
    EXPECT_FALSE(QFile::exists(path("s.edb")));
}

TEST_F(RecordDatabaseTest, PasswordIsNeededFromTheNextOpeningOn) {
    addCodes({"a"});
    ASSERT_TRUE(db.setTablePassword("tavimo"));
    db.closeAllTables();
    // The password check is case sensitive, opening without a password is refused, and a refused
    // opening leaves the alias closed.
    EXPECT_FALSE(db.openTable(path("t.edb"), "t", "Tavimo"));
    EXPECT_FALSE(db.openTable(path("t.edb"), "t"));
    EXPECT_FALSE(db.isOpen("t"));
    open("tavimo");
    EXPECT_EQ(db.recordCount(), 1);
    // Setting an empty password removes the requirement for the next opening.
    ASSERT_TRUE(db.setTablePassword(""));
    db.closeAllTables();
    open();
}

TEST_F(RecordDatabaseTest, KeepsOnlyASaltedHashOfThePassword) {
    ASSERT_TRUE(db.setTablePassword("tavimo"));
    db.closeAllTables();
    QFile file(path("t.edb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("tavimo"));
    // The file holds an argon2id-encoded hash string and never the plain password.
    EXPECT_TRUE(bytes.contains("$argon2id$"));
}

TEST_F(RecordDatabaseTest, TablesAreReadableWithTheSqliteShellLibrary) {
    addCodes({"6901234567892"});
    sqlite3* raw = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(path("t.edb").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // Records are stored in a table named records with columns f1, f2 and so on, so column 1 of
    // this query is the name field.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT f1, f2 FROM records", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "名6901234567892");
    sqlite3_finalize(s);
    sqlite3_close(raw);
}

struct BrokenFileCase {
    const char* name;
    // damage receives the table path and the index path and corrupts one of them after the table
    // is closed.
    std::function<void(const QString& table, const QString& index)> damage;
};

class BrokenFileTest : public RecordDatabaseTest,
                       public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenFileTest, OpenRefusesIt) {
    QStringList codes;
    for (int i = 0; i < 2000; ++i) {
        codes.append(QString::number(i));
    }
    ASSERT_TRUE(db.beginTransaction());
    addCodes(codes);
    ASSERT_TRUE(db.commitTransaction());
    db.closeAllTables();
    GetParam().damage(path("t.edb"), path("条码号码.enx"));
    EXPECT_FALSE(db.openTable(path("t.edb"), "t", {}, {path("条码号码.enx")}));
    EXPECT_FALSE(db.isOpen("t"));
    // After a refused opening there is no current table, and recordCount gives 0.
    EXPECT_EQ(db.recordCount(), 0);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array, so "truncated" would then write an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenFileTest,
    ::testing::Values(
        BrokenFileCase{"missing", [](const QString& t, const QString&) { QFile::remove(t); }},
        BrokenFileCase{"empty", [](const QString& t, const QString&) { writeBytes(t, {}); }},
        BrokenFileCase{
            "notADatabase",
            [](const QString& t, const QString&) { writeBytes(t, QByteArray(8192, 'x')); }},
        BrokenFileCase{"truncated", [](const QString& t,
                                       const QString&) { writeBytes(t, readBytes(t).left(6000)); }},
        BrokenFileCase{"overwrittenPages",
                       [](const QString& t, const QString&) {
                           QByteArray bytes = readBytes(t);
                           // Overwrites 8192 bytes starting at offset 4096 with 0xff bytes,
                           // keeping the file length the same.
                           bytes.replace(4096, 8192, QByteArray(8192, '\xff'));
                           writeBytes(t, bytes);
                       }},
        BrokenFileCase{"foreignDatabase",
                       [](const QString& t, const QString&) {
                           QFile::remove(t);
                           sqlite3* raw = nullptr;
                           // Creates a valid SQLite file with a records table that has only an id
                           // column.
                           sqlite3_open(t.toUtf8().constData(), &raw);
                           sqlite3_exec(raw, "CREATE TABLE records(id INTEGER PRIMARY KEY)",
                                        nullptr, nullptr, nullptr);
                           sqlite3_close(raw);
                       }},
        BrokenFileCase{"indexMissing", [](const QString&, const QString& i) { QFile::remove(i); }},
        BrokenFileCase{"indexOfAnotherField",
                       [](const QString&, const QString& i) {
                           // An index file bound to a field this table does not have.
                           RecordDatabase::createIndexFile(i, QStringLiteral("无此字段"));
                       }},
        BrokenFileCase{"indexDamaged",
                       [](const QString&, const QString& i) { writeBytes(i, "junk"); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(RecordDatabaseTest, AliasesSwitchTheCurrentTableAndCloseAlone) {
    addCodes({"t1"});
    // The second table opened under "u" becomes current, and switching back to "t" finds its
    // cursor still on "t1", where addRecord left it.
    ASSERT_TRUE(db.createTable(path("u.edb"), {{QStringLiteral("登陆密码"), FieldType::Text, 20}}));
    ASSERT_TRUE(db.openTable(path("u.edb"), "u"));
    EXPECT_EQ(db.currentTable(), "u");
    EXPECT_EQ(db.fieldCount(), 1);
    ASSERT_TRUE(db.setCurrentTable("t"));
    EXPECT_EQ(db.readField(1), "t1");
    EXPECT_FALSE(db.setCurrentTable("none"));
    // closeTable without a name closes the current table and leaves no table current, while "u"
    // stays open.
    db.closeTable();
    EXPECT_FALSE(db.isOpen("t"));
    EXPECT_TRUE(db.isOpen("u"));
    EXPECT_EQ(db.currentTable(), QString());
    EXPECT_EQ(db.recordCount(), 0);
    db.closeTable("u");
    EXPECT_FALSE(db.isOpen("u"));
}

TEST_F(RecordDatabaseTest, TakesInWhatAnotherConnectionCommitted) {
    addCodes({"a", "b"});
    RecordDatabase other;
    // A second RecordDatabase opens the same table and index files as the fixture.
    ASSERT_TRUE(other.openTable(path("t.edb"), "t", {}, {path("条码号码.enx")}));
    other.firstRecord();
    ASSERT_TRUE(other.deleteRecord());
    ASSERT_TRUE(other.purgeDeleted());
    ASSERT_TRUE(other.addRecord({"c"}));
    // The fixture sees the other connection's purge and add: "a" is gone and "c" follows "b".
    EXPECT_EQ(column(1), QStringList({"b", "c"}));
    ASSERT_TRUE(db.setCurrentIndex(QStringLiteral("条码号码")));
    other.addRecord({"d"});
    // An index lookup through the fixture finds a record added by the other connection after the
    // index was made current.
    ASSERT_TRUE(db.findByIndex("d"));
    EXPECT_EQ(db.recordNumber(), 3);
}

TEST_F(RecordDatabaseTest, CreateRefusesBadFieldListsAndOpenTargets) {
    // An empty field list, duplicate names and an empty name are refused, as is creating over a
    // table that is open.
    EXPECT_FALSE(db.createTable(path("e.edb"), {}));
    EXPECT_FALSE(db.createTable(path("e.edb"), {{"a"}, {"a"}}));
    EXPECT_FALSE(db.createTable(path("e.edb"), {{""}}));
    EXPECT_FALSE(db.createTable(path("t.edb"), kFields));
    EXPECT_FALSE(QFile::exists(path("e.edb")));
}

TEST_F(RecordDatabaseTest, IndexesFollowWritesAndSortedCopiesGetThemOnOpening) {
    addCodes({"b", "a"});
    // The ascending sort stores "a" then "b"; updateIndexes brings the index file given at opening
    // up to date for the new table, so "b" is found at record 2.
    ASSERT_TRUE(db.sortTable(path("s.edb"), QStringLiteral("条码号码"), true));
    ASSERT_TRUE(db.openTable(path("s.edb"), "s", {}, {path("条码号码.enx")}));
    ASSERT_TRUE(db.updateIndexes());
    ASSERT_TRUE(db.setCurrentIndex(QStringLiteral("条码号码")));
    ASSERT_TRUE(db.findByIndex("b"));
    EXPECT_EQ(db.recordNumber(), 2);
    // Changing record 2's code to "c" updates the index, so the old key is no longer found and the
    // new one is.
    ASSERT_TRUE(db.modifyRecord({"c"}));
    EXPECT_FALSE(db.findByIndex("b"));
    ASSERT_TRUE(db.findByIndex("c"));
    EXPECT_TRUE(db.flushTable());
}

}  // namespace
}  // namespace cm
