// The formula windows and the right-click menu of the formula list.
#include "composer/reports/formula_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "tests/reports/settings_rig.h"

namespace cm {
namespace {

using test::SettingsRig;

// Opens an add window (the false flag) and fills the name and formula fields, found by object
// name. It returns what confirm gives, so a refused entry shows up as false plus one scripted
// message. The window is destroyed on return, so each addition uses a fresh window.
bool addFormula(SettingsRig& rig, const QString& name, const QString& formula) {
    FormulaWindow window(*rig.window, rig.dialogs, false);
    window.findChild<QLineEdit*>(QStringLiteral("新列名编辑框"))->setText(name);
    window.findChild<QPlainTextEdit*>(QStringLiteral("公式编辑框"))->setPlainText(formula);
    return window.confirm();
}

// One attempted addition and the exact message the scripted dialogs must record for it.
struct AddCase {
    const char* name;
    const char* formula;
    const char* message;  // empty when accepted
};

class AddsFormula : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddsFormula, ChecksNameFormulaAndDuplicates) {
    SettingsRig rig;
    rig.open();
    // Unticking this entry makes the case with its name check that duplicates are found among
    // columns not chosen for printing too.
    rig.find<QListWidget>("显示列表框")->item(2)->setCheckState(Qt::Unchecked);  // 条码类型
    // An existing formula column is present before every case, so acceptance means two formula
    // columns afterwards and refusal leaves one.
    ASSERT_TRUE(addFormula(rig, QStringLiteral("已有"), QStringLiteral("1")));
    // Clears the setup addition's record so each case sees only its own messages.
    rig.dialogs.reset();
    const bool accepted =
        addFormula(rig, QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().formula));
    const QString message = QString::fromUtf8(GetParam().message);
    EXPECT_EQ(accepted, message.isEmpty());
    if (message.isEmpty()) {
        EXPECT_TRUE(rig.dialogs.messages().empty());
        EXPECT_EQ(rig.window->formulaColumns().size(), 2u);
        // The second top-level item of the custom list is the newly added column, with its formula
        // in the item's second column.
        EXPECT_EQ(rig.find<QTreeWidget>("自定义列表框")->topLevelItem(1)->text(1),
                  QString::fromUtf8(GetParam().formula));
    } else {
        ASSERT_EQ(rig.dialogs.messages().size(), 1u);
        EXPECT_EQ(rig.dialogs.messages()[0].text, message);
        EXPECT_EQ(rig.window->formulaColumns().size(), 1u);
    }
}

// Cases cover adjacent references, a number followed directly by a bracket, an unclosed reference,
// and a blank name or formula. They also cover names that clash with a ticked library column, an
// unticked one, or an existing formula column.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddsFormula,
    ::testing::Values(AddCase{"金额", "[数量]*[零售价格]", ""},
                      AddCase{"金额", "[数量][零售价格]", "公式设置有误！"},
                      AddCase{"金额", "[第一列]*12(52+13)/(14-3)-[第三列]", "公式设置有误！"},
                      AddCase{"金额", "[数量", "公式设置有误！"},
                      AddCase{"", "[数量]", "自定义列标题或者公式填写错误！"},
                      AddCase{"金额", "", "自定义列标题或者公式填写错误！"},
                      AddCase{"产品名称", "[数量]*2", "存在同名列！"},  // ticked print column
                      AddCase{"条码类型", "[数量]*2", "存在同名列！"},  // unticked one
                      AddCase{"已有", "[数量]*2", "存在同名列！"}));

TEST(FormulaWindows, ChoosingAColumnAppendsItsReference) {
    SettingsRig rig;
    rig.open();
    FormulaWindow window(*rig.window, rig.dialogs, false);
    auto* references = window.findChild<QComboBox*>(QStringLiteral("列内容"));
    // Thirteen entries, matching the thirteen columns of the library list.
    ASSERT_EQ(references->count(), 13);
    EXPECT_EQ(references->itemText(1), QStringLiteral("条码号码"));  // offered trimmed
    // Entry 7 is the quantity column, whose title keeps its inner space, and the reference is
    // appended exactly as that title reads, in brackets.
    emit references->activated(7);
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(QStringLiteral("公式编辑框"))->toPlainText(),
              QStringLiteral("[数 量]"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("公式设置"));
}

TEST(FormulaWindows, EditAcceptsItsOwnNameAndRefusesAnothers) {
    SettingsRig rig;
    rig.open();
    ASSERT_TRUE(addFormula(rig, QStringLiteral("甲"), QStringLiteral("1")));
    ASSERT_TRUE(addFormula(rig, QStringLiteral("乙"), QStringLiteral("2")));
    auto* list = rig.find<QTreeWidget>("自定义列表框");
    // The edit window (the true flag) takes its name and formula from the current item, so
    // selecting the second row makes it edit that column.
    list->setCurrentItem(list->topLevelItem(1));
    {
        FormulaWindow edit(*rig.window, rig.dialogs, true);
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("修改公式设置"));
        EXPECT_EQ(edit.findChild<QLineEdit*>(QStringLiteral("新列名编辑框"))->text(),
                  QStringLiteral("乙"));
        edit.findChild<QPlainTextEdit*>(QStringLiteral("公式编辑框"))->setPlainText("[数量]*3");
        // Keeping the column's own name is accepted, so the name check leaves out the column being
        // edited.
        EXPECT_TRUE(edit.confirm());
    }
    EXPECT_EQ(rig.window->formulaColumns()[1].formula, QStringLiteral("[数量]*3"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("[数量]*3"));
    // A second edit window on the same row, renamed to the other column's name, must be refused
    // with the duplicate message.
    FormulaWindow rename(*rig.window, rig.dialogs, true);
    rename.findChild<QLineEdit*>(QStringLiteral("新列名编辑框"))->setText(QStringLiteral("甲"));
    EXPECT_FALSE(rename.confirm());
    EXPECT_EQ(rig.dialogs.messages().back().text, QStringLiteral("存在同名列！"));
}

TEST(FormulaWindows, DeletingRemovesTheColumnAndItsStatisticsItem) {
    SettingsRig rig;
    rig.open();
    auto* menu = rig.find<QMenu>("右键菜单");
    ASSERT_NE(menu, nullptr);
    // The delete action is the menu's second entry; with no row selected it only warns and changes
    // nothing.
    QAction* remove = menu->actions().at(1);
    EXPECT_EQ(remove->text(), QStringLiteral("删除"));
    remove->trigger();
    EXPECT_EQ(rig.dialogs.messages().back().text, QStringLiteral("没有选择任何要删除的列名！"));

    ASSERT_TRUE(addFormula(rig, QStringLiteral("甲"), QStringLiteral("1")));
    ASSERT_TRUE(addFormula(rig, QStringLiteral("乙"), QStringLiteral("2")));
    // Rebuilding puts the formula columns into the statistics list, so the deletion can be checked
    // to remove the matching statistics item as well.
    rig.window->rebuildStatisticsList();
    auto* list = rig.find<QTreeWidget>("自定义列表框");
    // Deleting the first row must leave the other column, now in first position.
    list->setCurrentItem(list->topLevelItem(0));
    remove->trigger();
    ASSERT_EQ(rig.window->formulaColumns().size(), 1u);
    EXPECT_EQ(rig.window->formulaColumns()[0].name, QStringLiteral("乙"));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    const auto* statistics = rig.find<QListWidget>("统计列表框");
    EXPECT_TRUE(statistics->findItems(QStringLiteral("甲"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(statistics->findItems(QStringLiteral("乙"), Qt::MatchExactly).size(), 1);
}

}  // namespace
}  // namespace cm
