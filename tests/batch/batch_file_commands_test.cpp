/*
 * Tests saving the panel's checked codes to a text file and reading a file back into the list,
 * driving the buttons "超级按钮2" and "超级按钮3". Scripted dialogs answer the file prompt and the
 * questions in queue order. A replaced separator chooser returns the fixture's separator and
 * records how many file prompts came before it.
 */
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

#include "tests/batch/batch_panel_fixture.h"
#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

// The chooser records the prompt count when it is consulted. The sentinel 99 shows when it was
// never asked, and 0 proves the separator is chosen before the file dialog.
class FileCommandsTest : public BatchPanelTest {
protected:
    FileCommandsTest() {
        panel.setSeparatorChooser([this](QWidget*) {
            fileDialogsBeforeSeparator = dialogs.prompts().size();
            return separator;
        });
    }
    // Resets the scripted dialogs so each save or read sees only its own prompts and messages,
    // then queues the file path the save dialog will return.
    void save(const QString& name) {
        dialogs.reset();
        dialogs.queue(folder.filePath(name));
        click("超级按钮2");
    }
    void read(const QString& name) {
        dialogs.reset();
        dialogs.queue(folder.filePath(name));
        click("超级按钮3");
    }

    TempRunFolder folder;
    std::optional<Separator> separator = Separator::Blank;
    std::size_t fileDialogsBeforeSeparator = 99;
};

struct RoundTripCase {
    const char* label;
    Separator separator;
    QByteArray bytes;
};

class RoundTripTest : public FileCommandsTest,
                      public ::testing::WithParamInterface<RoundTripCase> {};

// Incrementing four EAN-13 codes from "690123400001" and unchecking row 2 leaves three codes to
// write. "No" to the open question leaves the launcher unused. Reading back with UPC-E selected
// shows that the file's 13-character codes switch the kind to EAN-13 and become checked rows.
TEST_P(RoundTripTest, CheckedCodesWrittenAndReadBack) {
    generate(0, "690123400001", "4");
    panel.codeList().setChecked(2, false);
    separator = GetParam().separator;
    dialogs.reset();
    dialogs.queue(folder.filePath("codes.txt"));
    dialogs.queue(MessageAnswer::No);
    click("超级按钮2");
    EXPECT_EQ(fileDialogsBeforeSeparator, 0u);
    EXPECT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(folder.readFile("codes.txt"), GetParam().bytes);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "写出文件成功！您是否要打开查看？");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(launcher.opened.isEmpty());

    find<QComboBox>("条码类型组合框2")->setCurrentIndex(3);
    read("codes.txt");
    const QStringList expected{"6901234000016", "6901234000023", "6901234000047"};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(panel.checkedCodes(), expected);
    EXPECT_EQ(kindIndex(panel.kind()), 0);
    EXPECT_EQ(list().kindName(2), "EAN-13");
    EXPECT_TRUE(dialogs.messages().empty());
}

// The blank separator joins with a single space and the line break with CRLF; neither adds a
// trailing separator.
INSTANTIATE_TEST_SUITE_P(
    Separators, RoundTripTest,
    ::testing::Values(RoundTripCase{"Blank", Separator::Blank,
                                    "6901234000016 6901234000023 6901234000047"},
                      RoundTripCase{"LineBreak", Separator::LineBreak,
                                    "6901234000016\r\n6901234000023\r\n6901234000047"}),
    [](const auto& info) { return std::string(info.param.label); });

// The name "codes" is saved and opened as "codes.txt", so ".txt" is appended when the chosen name
// lacks it.
TEST_F(FileCommandsTest, YesOpensTheWrittenFile) {
    generate(0, "690123400001", "1");
    dialogs.reset();
    dialogs.queue(folder.filePath("codes"));
    dialogs.queue(MessageAnswer::Yes);
    click("超级按钮2");
    EXPECT_EQ(launcher.opened, QStringList{folder.filePath("codes.txt")});
    EXPECT_EQ(folder.readFile("codes.txt"), "6901234000016");
}

// When the launcher cannot open the file, a second message names the file with native separators.
TEST_F(FileCommandsTest, NoProgramForTheFileIsSaid) {
    generate(0, "690123400001", "1");
    dialogs.reset();
    launcher.opens = false;
    dialogs.queue(folder.filePath("codes"));
    dialogs.queue(MessageAnswer::Yes);
    click("超级按钮2");
    EXPECT_EQ(launcher.opened, QStringList{folder.filePath("codes.txt")});
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back().text,
              QStringLiteral("没有可以打开此文件的程序：\n") +
                  QDir::toNativeSeparators(folder.filePath("codes.txt")));
    EXPECT_EQ(dialogs.messages().back().icon, MessageIcon::Exclamation);
}

// A cancelled separator choice ends the save before any file prompt, message or file.
TEST_F(FileCommandsTest, SeparatorRefusedEndsBeforeTheFileDialog) {
    generate(0, "690123400001", "2");
    separator = std::nullopt;
    save("codes.txt");
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(folder.exists("codes.txt"));
}

// With nothing checked, the file dialog is still shown first, and then a Stop message replaces the
// write.
TEST_F(FileCommandsTest, NothingCheckedStopsAfterTheFileDialog) {
    generate(0, "690123400001", "2");
    panel.codeList().setChecked(0, false);
    panel.codeList().setChecked(1, false);
    save("codes.txt");
    EXPECT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(messages(), (std::vector<Message>{{"没有选择要保存的条码！", MessageIcon::Stop}}));
    EXPECT_FALSE(folder.exists("codes.txt"));
}

// A folder named like the target file makes the write fail, so the failure is reported with Stop
// and the launcher is never asked to open anything.
TEST_F(FileCommandsTest, UnwritableFileIsReportedNotPraised) {
    generate(0, "690123400001", "2");
    folder.makeFolder("taken.txt");
    save("taken.txt");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith("写出文件失败！"));
    EXPECT_TRUE(launcher.opened.isEmpty());
}

struct ReadCase {
    const char* label;
    QByteArray bytes;
    QStringList rows;
    int kind;
    QString kindName;
    int kindSetFromFile;  // -1: not emitted
};

class ReadTest : public FileCommandsTest, public ::testing::WithParamInterface<ReadCase> {};

// The start box is set up as EAN-8 with seven digits beforehand, so any reset from a kind change
// would show. A read may emit kindSetFromFile but never kindChosen.
TEST_P(ReadTest, PiecesBecomeCheckedRows) {
    const ReadCase& c = GetParam();
    find<QComboBox>("条码类型组合框2")->setCurrentIndex(1);
    find<QLineEdit>("起始编辑框")->setText("1234567");
    ASSERT_TRUE(folder.writeFile("in.txt", c.bytes));
    QSignalSpy fromFile(&panel, &BatchPanel::kindSetFromFile);
    QSignalSpy chosen(&panel, &BatchPanel::kindChosen);
    read("in.txt");
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(panel.checkedCodes(), c.rows);
    EXPECT_EQ(kindIndex(panel.kind()), c.kind);
    EXPECT_EQ(panel.batchKindName(), c.kindName);
    EXPECT_EQ(list().kindName(0), c.kindName);
    EXPECT_EQ(chosen.count(), 0);
    // No kind change runs: the start box keeps its digits, caption and length.
    EXPECT_EQ(find<QLineEdit>("起始编辑框")->text(), "1234567");
    EXPECT_EQ(find<QLineEdit>("起始编辑框")->maxLength(), 7);
    EXPECT_EQ(find<QGroupBox>("分组框3")->title(), "请输入7个起始条码数字:");
    // The check digit shown is the kind's own: none once the digits no longer fit the kind.
    EXPECT_EQ(find<QLabel>("校验码标签1")->text(), c.kind == 1 ? "0" : "");
    if (c.kindSetFromFile < 0) {
        EXPECT_EQ(fromFile.count(), 0);
    } else {
        ASSERT_EQ(fromFile.count(), 1);
        EXPECT_EQ(fromFile.first().first().toInt(), c.kindSetFromFile);
    }
}

// Only the first piece's length picks the kind: 12 characters gives UPC-A, 7 gives UPC-E, and 8
// gives EAN-8, which emits the signal even though EAN-8 was already chosen. Other lengths,
// including a first piece holding a CRLF because only blanks split pieces, keep EAN-8 and emit
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTest,
    ::testing::Values(
        ReadCase{"TwelveCharactersIsUpcA",
                 "012345999987 012345999994",
                 {"012345999987", "012345999994"},
                 2,
                 "UPC-A",
                 2},
        ReadCase{
            "SevenCharactersIsUpcE", "1239997\r\n1239980", {"1239997", "1239980"}, 3, "UPC-E", 3},
        ReadCase{"BlankSplitsLinesStayInside",
                 "6901234567892\r\n111 222",
                 {"6901234567892\r\n111", "222"},
                 1,
                 "EAN-8",
                 -1},
        ReadCase{"OtherLengthKeepsTheKind",
                 "12345 6901234567892",
                 {"12345", "6901234567892"},
                 1,
                 "EAN-8",
                 -1},
        ReadCase{"LaterLengthsNotChecked", "12345670 1", {"12345670", "1"}, 1, "EAN-8", 1}),
    [](const auto& info) { return std::string(info.param.label); });

// A file of blanks yields no pieces, so the list and the messages stay untouched. A missing file
// also leaves the rows, but reports a Stop message.
TEST_F(FileCommandsTest, NothingToReadLeavesTheList) {
    generate(0, "690123400001", "2");
    const QStringList before = rows();
    ASSERT_TRUE(folder.writeFile("empty.txt", "   "));
    read("empty.txt");
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(dialogs.messages().empty());
    read("missing.txt");
    EXPECT_EQ(rows(), before);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith("读取文件失败！"));
}

}  // namespace
}  // namespace cm
