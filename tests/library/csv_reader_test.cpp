/*
 * Feeds byte texts through CsvReader from a read-only QBuffer and checks the records it yields,
 * the line each began on, and whether reading ends cleanly or stops with an error on a given line.
 * The cases cover quoting, forms of line break, blank lines, a byte order mark, bad UTF-8 and a
 * character that straddles the 64 KiB mark. csvLine is checked for which fields it quotes, and for
 * being read back unchanged by CsvReader.
 */
#include "composer/library/csv_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace cm {
namespace {

struct CsvCase {
    const char* name;
    QByteArray text;
    QList<QStringList> records;  // read before the end or the error
    QList<int> lines;            // where each record began
    int errorLine;               // 0: the text ends cleanly
};

class CsvReaderTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderTest, ReadsRecordsWithTheirLinesOrStopsAtTheBrokenOne) {
    const CsvCase& c = GetParam();
    QByteArray text = c.text;
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CsvReader reader(buffer);
    QList<QStringList> records;
    QList<int> lines;
    QStringList fields;
    CsvReader::Status status;
    // next refills fields and keeps returning Record until the text ends or breaks. After a
    // Record, line() gives the line where that record began, so in breakInsideQuotes the first
    // record reports 1 and the next one reports 3.
    while ((status = reader.next(fields)) == CsvReader::Status::Record) {
        records.append(fields);
        lines.append(reader.line());
    }
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(lines, c.lines);
    if (c.errorLine == 0) {
        EXPECT_EQ(status, CsvReader::Status::End);
    } else {
        EXPECT_EQ(status, CsvReader::Status::Error);
        EXPECT_EQ(reader.line(), c.errorLine);
        EXPECT_FALSE(reader.error().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReaderTest,
    ::testing::Values(
        CsvCase{"plain", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}, 0},
        CsvCase{"lineFeedsAndNoLastBreak", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}, 0},
        CsvCase{"emptyFields", ",\n,x,\n", {{"", ""}, {"", "x", ""}}, {1, 2}, 0},
        CsvCase{"quoted", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n", {{"a,b", "say \"hi\"", ""}}, {1}, 0},
        CsvCase{"breakInsideQuotes",
                "\"two\r\nlines\",x\ny,z\n",
                {{"two\r\nlines", "x"}, {"y", "z"}},
                {1, 3},
                0},
        CsvCase{"carriageReturnsAlone",
                "a,b\rc,d\r\r\"x\ry\"\r\"z",
                {{"a", "b"}, {"c", "d"}, {"x\ry"}},
                {1, 2, 4},
                6},
        CsvCase{"blankLinesPassedOver", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}, {1, 4}, 0},
        CsvCase{"byteOrderMark",
                "\xEF\xBB\xBF"
                "条码号码,备注\n",
                {{"条码号码", "备注"}},
                {1},
                0},
        CsvCase{"blanksKept", " a , b \n", {{" a ", " b "}}, {1}, 0},
        CsvCase{"quoteInBareField", "a,b\nc,d\"e\n", {{"a", "b"}}, {1}, 2},
        CsvCase{"textAfterClosingQuote", "a\n\"b\"c,d\n", {{"a"}}, {1}, 2},
        CsvCase{"quoteNeverClosed", "a\n\"b,\nc\n", {{"a"}}, {1}, 2},
        CsvCase{"notUtf8", "a,\xff\xfe\n", {}, {}, 1},
        CsvCase{"cutInsideACharacter", "a\nb,\xe6\x9d", {{"a"}}, {1}, 2},
        CsvCase{"characterAcrossChunks",
                QByteArray(65535, 'x') + "条,y\n",
                {{QString(65535, u'x') + "条", "y"}},
                {1},
                0},
        CsvCase{"empty", "", {}, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(CsvLineTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvLine({"a", "b c", "条码"}), "a,b c,条码\r\n");
    EXPECT_EQ(csvLine({"a,b", "say \"hi\"", "x\ny", ""}),
              "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\r\n");
}

// Two copies are written to check that the quoted break inside a field does not end its record,
// and that End follows the second record.
TEST(CsvLineTest, ReadsBackWhatItWrites) {
    const QStringList fields = {"", "a,b", "\"", "two\r\nlines", " 空 ", "x"};
    QByteArray text = (csvLine(fields) + csvLine(fields)).toUtf8();
    QBuffer buffer(&text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CsvReader reader(buffer);
    QStringList back;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(reader.next(back), CsvReader::Status::Record);
        EXPECT_EQ(back, fields);
    }
    EXPECT_EQ(reader.next(back), CsvReader::Status::End);
}

}  // namespace
}  // namespace cm
