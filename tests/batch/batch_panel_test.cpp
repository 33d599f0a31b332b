/*
 * Tests the batch tab's controls: the initial captions and defaults, how choosing a barcode kind
 * resets the start box, and the check digit shown for a full start. It also covers runs that fill,
 * cut short or refuse, the busy state during a run, shuffling through the scripted random source,
 * and the signals sent by selecting rows and pressing buttons.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <optional>

#include "composer/batch/batch_run.h"
#include "tests/batch/batch_panel_fixture.h"

namespace cm {
namespace {

struct Caption {
    const char* name;
    const char* text;
};

TEST_F(BatchPanelTest, ControlsCarryTheirNamesAndCaptions) {
    // Captions are compared exactly, so the trailing blank in "保存为文本 " is part of the expectation.
    const Caption buttons[] = {{"生成", "生成"},
                               {"按钮5", "清空"},
                               {"超级按钮3", "从文本文件读"},
                               {"超级按钮8", "加入条码库"},
                               {"超级按钮2", "保存为文本 "},
                               {"超级按钮6", "打印选择"},
                               {"递增单选框", "递增"},
                               {"递减单选框", "递减"},
                               {"复制单选框", "复制"},
                               {"打乱选择框", "打乱顺序"}};
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(find<QAbstractButton>(name)->text(), QString::fromUtf8(text)) << name;
    }
    // The defaults are incrementing mode, no shuffle, quantity 10 and EAN-13, whose prompt asks
    // for 12 digits.
    EXPECT_TRUE(find<QRadioButton>("递增单选框")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("打乱选择框")->isChecked());
    EXPECT_EQ(find<QLineEdit>("数量编辑框")->text(), "10");
    EXPECT_EQ(find<QGroupBox>("分组框3")->title(), "请输入12个起始条码数字:");
    EXPECT_TRUE(find<QLineEdit>("起始编辑框")->text().isEmpty());
    auto* kinds = find<QComboBox>("条码类型组合框2");
    ASSERT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->itemText(3), "UPC-E");
    EXPECT_EQ(kinds->currentIndex(), 0);
    auto* view = find<QTreeView>("超级列表框1");
    EXPECT_EQ(view->header()->sectionSize(0), 100);
    EXPECT_EQ(view->header()->sectionSize(1), 70);
    std::vector<QString> titles;
    for (auto* group : panel.findChildren<QGroupBox*>()) titles.push_back(group->title());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "批量编制条码:"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "编制设置:"), titles.end());
}

struct KindCase {
    int kind;
    const char* prompt;
    int digits;
    const char* name;
};

class BatchKindTest : public BatchPanelTest, public ::testing::WithParamInterface<KindCase> {};

// The combo box is first moved to another kind, so setting c.kind is a real index change and emits
// kindChosen exactly once. The typed "1234567" proves the box is cleared.
TEST_P(BatchKindTest, ChoosingAKindResetsTheStartBox) {
    const KindCase& c = GetParam();
    auto* kinds = find<QComboBox>("条码类型组合框2");
    kinds->setCurrentIndex(c.kind == 0 ? 1 : 0);
    find<QLineEdit>("起始编辑框")->setText("1234567");
    QSignalSpy chosen(&panel, &BatchPanel::kindChosen);
    kinds->setCurrentIndex(c.kind);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), c.kind);
    EXPECT_TRUE(find<QLineEdit>("起始编辑框")->text().isEmpty());
    EXPECT_TRUE(find<QLabel>("校验码标签1")->text().isEmpty());
    EXPECT_EQ(find<QGroupBox>("分组框3")->title(), QString::fromUtf8(c.prompt));
    EXPECT_EQ(find<QLineEdit>("起始编辑框")->maxLength(), c.digits);
    EXPECT_EQ(panel.batchKindName(), c.name);
    EXPECT_EQ(kindIndex(panel.kind()), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BatchKindTest,
                         ::testing::Values(KindCase{0, "请输入12个起始条码数字:", 12, "EAN-13"},
                                           KindCase{1, "请输入7个起始条码数字:", 7, "EAN-8"},
                                           KindCase{2, "请输入11个起始条码数字:", 11, "UPC-A"},
                                           KindCase{3, "请输入6个起始条码数字:", 6, "UPC-E"}));

// Under the default EAN-13, only exactly 12 ASCII digits show a digit: "690123456789" gives "2".
// Eleven digits, an empty box, a letter, an inner blank or full-width digits all show nothing.
TEST_F(BatchPanelTest, CheckDigitShownForACompleteStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"690123456789", "2"}, {"69012345678", ""},  {"", ""},
        {"69012345678a", ""},  {"6901234 6789", ""}, {"６９０１２３４５６７８９", ""}};
    for (const auto& [start, digit] : cases) {
        find<QLineEdit>("起始编辑框")->setText(start);
        EXPECT_EQ(find<QLabel>("校验码标签1")->text(), digit) << start;
    }
}

struct GenerateCase {
    const char* label;
    int kind;
    const char* start;
    const char* quantity;
    const char* mode;
    QStringList rows;
    std::vector<Message> messages;
    const char* quantityAfter;
};

const QString kDone = QStringLiteral("生成完毕！");

class GenerateTest : public BatchPanelTest, public ::testing::WithParamInterface<GenerateCase> {};

// The list is seeded with "old", so every case, even the ones that yield no rows, shows that a run
// replaces the list. After each run the wait cursor is gone, the panel is enabled, and every row
// is checked.
TEST_P(GenerateTest, FillsTheListAndReports) {
    const GenerateCase& c = GetParam();
    panel.codeList().replaceAll({"old"}, "EAN-8");
    generate(c.kind, QString::fromUtf8(c.start), QString::fromUtf8(c.quantity), c.mode);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(find<QLineEdit>("数量编辑框")->text(), QString::fromUtf8(c.quantityAfter));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_EQ(panel.checkedCodes(), c.rows);
}

// A run that cannot reach the quantity warns with the reachable count and writes it into the
// quantity box. For example, "123456799998" upward yields only the bodies ending 99998 and 99999,
// so 2. A quantity of 0 or a non-number produces no rows yet still reports completion, and the
// text is left as typed.
const GenerateCase kGenerateCases[] = {
    {"CutShortUp",
     0,
     "123456799998",
     "10",
     "递增单选框",
     {"1234567999982", "1234567999999"},
     {{"根据编码规则只能生成2个条码，请核对！", MessageIcon::Exclamation},
      {kDone, MessageIcon::Information}},
     "2"},
    {"CutShortDown",
     0,
     "123456700002",
     "10",
     "递减单选框",
     {"1234567000022", "1234567000015", "1234567000008"},
     {{"根据编码规则只能生成3个条码，请核对！", MessageIcon::Exclamation},
      {kDone, MessageIcon::Information}},
     "3"},
    {"QuantityOneCopy",
     0,
     "690123456789",
     "1",
     "复制单选框",
     {"6901234567892"},
     {{kDone, MessageIcon::Information}},
     "1"},
    {"CopyFive",
     0,
     "690123456789",
     "5",
     "复制单选框",
     {"6901234567892", "6901234567892", "6901234567892", "6901234567892", "6901234567892"},
     {{kDone, MessageIcon::Information}},
     "5"},
    {"QuantityZero",
     0,
     "690123456789",
     "0",
     "递增单选框",
     {},
     {{kDone, MessageIcon::Information}},
     "0"},
    {"QuantityNotANumber",
     0,
     "690123456789",
     "几个",
     "递增单选框",
     {},
     {{kDone, MessageIcon::Information}},
     "几个"},
    {"UpcEStopsAfterOne",
     3,
     "123999",
     "10",
     "递增单选框",
     {"1239997"},
     {{"根据编码规则只能生成1个条码，请核对！", MessageIcon::Exclamation},
      {kDone, MessageIcon::Information}},
     "1"},
};

INSTANTIATE_TEST_SUITE_P(Runs, GenerateTest, ::testing::ValuesIn(kGenerateCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct RefusalCase {
    const char* label;
    int kind;
    const char* start;
    const char* message;
};

class RefusalTest : public BatchPanelTest, public ::testing::WithParamInterface<RefusalCase> {};

// The list is seeded with "12345670" to show that a refused start leaves it as it was. Blanks only
// count as an empty start, while inner or leading blanks, letters and full-width digits are
// reported as the wrong length.
TEST_P(RefusalTest, LeavesTheListAsItWas) {
    const RefusalCase& c = GetParam();
    panel.codeList().replaceAll({"12345670"}, "EAN-8");
    generate(c.kind, QString::fromUtf8(c.start), "10");
    EXPECT_EQ(messages(),
              (std::vector<Message>{{QString::fromUtf8(c.message), MessageIcon::Exclamation}}));
    EXPECT_EQ(rows(), QStringList{"12345670"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RefusalTest,
    ::testing::Values(RefusalCase{"Empty", 0, "", "请输入起始条码数字！"},
                      RefusalCase{"OnlyBlanks", 0, "   ", "请输入起始条码数字！"},
                      RefusalCase{"ShortEan13", 0, "12345678901", "长度不对！应为12个数字。"},
                      RefusalCase{"InnerBlankEan13", 0, "12345 678901", "长度不对！应为12个数字。"},
                      RefusalCase{"ShortEan8", 1, "123456", "长度不对！应为7个数字。"},
                      RefusalCase{"InnerBlankEan8", 1, "123 456", "长度不对！应为7个数字。"},
                      RefusalCase{"LeadingBlankEan8", 1, " 123456", "长度不对！应为7个数字。"},
                      RefusalCase{"ShortUpcA", 2, "1234567890", "长度不对！应为11个数字。"},
                      RefusalCase{"ShortUpcE", 3, "12345", "长度不对！应为6个数字。"},
                      RefusalCase{"LetterEan13", 0, "69012345678a", "长度不对！应为12个数字。"},
                      RefusalCase{"FullWidthUpcE", 3, "１２３４５６", "长度不对！应为6个数字。"}),
    [](const auto& info) { return std::string(info.param.label); });

// "1e9" in copy mode asks for more than the longest run, so the list stops at 100000 rows, and
// that count is both reported and written back.
TEST_F(BatchPanelTest, HugeQuantityStopsAtTheLongestRun) {
    generate(1, "1234567", "1e9", "复制单选框");
    EXPECT_EQ(list().rowCount(), 100000);
    EXPECT_EQ(messages(), (std::vector<Message>{{"根据编码规则只能生成100000个条码，请核对！",
                                                 MessageIcon::Exclamation},
                                                {kDone, MessageIcon::Information}}));
    EXPECT_EQ(find<QLineEdit>("数量编辑框")->text(), "100000");
}

// A zero-delay timer fires only if the run lets events through. When it fires, it captures that
// the panel is disabled under a wait cursor during the run; afterwards the panel is enabled again.
TEST_F(BatchPanelTest, BusyWhileTheRunLetsEventsThrough) {
    std::optional<bool> enabled;
    std::optional<Qt::CursorShape> cursor;
    QTimer::singleShot(0, &panel, [&] {
        enabled = panel.isEnabled();
        if (const QCursor* shown = QGuiApplication::overrideCursor()) cursor = shown->shape();
    });
    generate(0, "690123400001", "3");
    EXPECT_EQ(enabled, false);
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_TRUE(panel.isEnabled());
}

// The queued answers 1 and 2 are returned for the ranges (1,3) and (1,2), in that order, which
// turns 016, 023, 030 into 023, 016, 030.
TEST_F(BatchPanelTest, ShuffleUsesTheRandomSource) {
    find<QCheckBox>("打乱选择框")->setChecked(true);
    random.queue(1);
    random.queue(2);
    generate(0, "690123400001", "3");
    EXPECT_EQ(rows(), QStringList({"6901234000023", "6901234000016", "6901234000030"}));
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{1, 3}, {1, 2}}));
}

// Making row 1 current emits codeSelected with that row's code. "超级按钮6" and "超级按钮8" each emit one
// request, and "按钮5" empties the list.
TEST_F(BatchPanelTest, RowsAndButtonsTalkThroughSignals) {
    generate(0, "690123400001", "3");
    QSignalSpy selected(&panel, &BatchPanel::codeSelected);
    QSignalSpy print(&panel, &BatchPanel::printSelectionRequested);
    QSignalSpy library(&panel, &BatchPanel::addToLibraryRequested);
    auto* view = find<QTreeView>("超级列表框1");
    view->setCurrentIndex(list().index(1, 0));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toString(), "6901234000023");
    click("超级按钮6");
    click("超级按钮8");
    EXPECT_EQ(print.count(), 1);
    EXPECT_EQ(library.count(), 1);
    click("按钮5");
    EXPECT_EQ(list().rowCount(), 0);
}

}  // namespace
}  // namespace cm
