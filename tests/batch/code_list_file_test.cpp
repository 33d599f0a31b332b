/*
 * Checks the code list file format. joinCodeList puts one separator between codes and none after,
 * either a blank or CRLF, and encodes text as GBK. writeCodeListFile writes those bytes, replacing
 * any old content, and returns false when the path cannot be written. readCodeListFile reads them
 * back or gives nullopt, and splitCodeList works out the separator from the bytes alone.
 * TempRunFolder gives each file test its own folder.
 */
#include "composer/batch/code_list_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

// bytes is the exact file content expected, with no trailing separator.
struct JoinCase {
    const char* label;
    QStringList codes;
    Separator separator;
    QByteArray bytes;
};

class JoinCodeListTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinCodeListTest, OneSeparatorBetweenCodesNoneAfter) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(joinCodeList(c.codes, c.separator), c.bytes);
}

// Writing then reading must return the same list, so join and split agree for every case here,
// including the GBK text.
TEST_P(JoinCodeListTest, FileRoundTripIsByteExact) {
    const JoinCase& c = GetParam();
    TempRunFolder folder;
    const QString path = folder.filePath("codes.txt");
    ASSERT_TRUE(writeCodeListFile(path, c.codes, c.separator));
    EXPECT_EQ(folder.readFile("codes.txt"), c.bytes);
    EXPECT_EQ(readCodeListFile(path), std::optional<QStringList>(c.codes));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, JoinCodeListTest,
    ::testing::Values(
        JoinCase{"Blanks",
                 {"6901234567892", "6901234567908", "1234567999999"},
                 Separator::Blank,
                 "6901234567892 6901234567908 1234567999999"},
        JoinCase{"LineBreaks",
                 {"12345670", "012345999987", "1239997"},
                 Separator::LineBreak,
                 "12345670\r\n012345999987\r\n1239997"},
        JoinCase{"OneCodeBlank", {"6901234567892"}, Separator::Blank, "6901234567892"},
        JoinCase{"OneCodeLineBreak", {"6901234567892"}, Separator::LineBreak, "6901234567892"},
        JoinCase{"ChineseInGbk", {"条码", "12"}, Separator::Blank, "\xcc\xf5\xc2\xeb 12"}),
    [](const auto& info) { return std::string(info.param.label); });

struct SplitCase {
    const char* label;
    QByteArray bytes;
    QStringList pieces;
};

class SplitCodeListTest : public ::testing::TestWithParam<SplitCase> {};

// A blank anywhere makes blanks the only separator and leaves line breaks inside pieces; without a
// blank, CRLF, LF and CR each split. Empty pieces from repeated or trailing separators are
// dropped, so an empty or all-blank file gives an empty list.
TEST_P(SplitCodeListTest, FindsTheSeparatorByItself) {
    EXPECT_EQ(splitCodeList(GetParam().bytes), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SplitCodeListTest,
    ::testing::Values(
        SplitCase{"BlankWinsOverLineBreaks", "111\r\n222 333\r\n444", {"111\r\n222", "333\r\n444"}},
        SplitCase{"LineBreaksWithoutBlank", "111\r\n222\r\n333", {"111", "222", "333"}},
        SplitCase{"LineFeeds", "111\n222\n333\n", {"111", "222", "333"}},
        SplitCase{"CarriageReturns", "111\r222\r333", {"111", "222", "333"}},
        SplitCase{"MixedLineBreaks", "111\r\n222\n333\r444", {"111", "222", "333", "444"}},
        SplitCase{"LineFeedStaysInsideBlankPieces", "111\n222 333", {"111\n222", "333"}},
        SplitCase{"EmptyPiecesSkipped", "  111  222 ", {"111", "222"}},
        SplitCase{"TrailingLineBreakSkipped", "111\r\n222\r\n\r\n", {"111", "222"}},
        SplitCase{"EmptyFile", "", {}}, SplitCase{"OnlyBlanks", "   ", {}},
        SplitCase{"GbkText", "\xcc\xf5\xc2\xeb 1", {"条码", "1"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A path that is an existing folder, or a file inside a missing folder, cannot be opened for
// writing, and the writer reports false.
TEST(CodeListFileTest, UnwritableTargetReportsFailure) {
    TempRunFolder folder;
    folder.makeFolder("taken");
    EXPECT_FALSE(writeCodeListFile(folder.filePath("taken"), {"1"}, Separator::Blank));
    EXPECT_FALSE(writeCodeListFile(folder.filePath("missing/codes.txt"), {"1"}, Separator::Blank));
}

// The old content is longer than the new, so leftover bytes would show if the file were not
// truncated.
TEST(CodeListFileTest, ReplacesTheWholeOldContent) {
    TempRunFolder folder;
    ASSERT_TRUE(folder.writeFile("codes.txt", "an older and longer content"));
    ASSERT_TRUE(writeCodeListFile(folder.filePath("codes.txt"), {"1", "2"}, Separator::Blank));
    EXPECT_EQ(folder.readFile("codes.txt"), "1 2");
}

// A missing file and a folder both give nullopt, which is distinct from the empty list an empty
// file gives.
TEST(CodeListFileTest, UnreadableFileGivesNothing) {
    TempRunFolder folder;
    folder.makeFolder("folder");
    EXPECT_EQ(readCodeListFile(folder.filePath("missing.txt")), std::nullopt);
    EXPECT_EQ(readCodeListFile(folder.filePath("folder")), std::nullopt);
}

}  // namespace
}  // namespace cm
