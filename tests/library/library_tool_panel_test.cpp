/*
 * Drives the library window's search, backup, restore and sort tools through its named child
 * widgets, over three seeded records whose names differ only in case or length and whose
 * quantities and prices differ. Each test types, clicks or presses a key and then checks the list
 * model's codes, the status text, the scripted dialogs' messages and icons, and the files under
 * the run folder. QueryExclusionTest instead builds a LibraryHost and a QueryHost over one rig and
 * checks the refusals each shows while the other's window is open.
 */
#include "composer/library/library_tool_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "composer/library/backup_archive.h"
#include "composer/library/library_list_model.h"
#include "composer/library/library_list_view.h"
#include "composer/library/library_texts.h"
#include "composer/library/query_host.h"
#include "composer/library/sort_window.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

// Sets quantity and retail price on top of product(); an empty retail value marks a record without
// price.
ProductRecord named(const QString& code, const QString& name, const QString& quantity = {},
                    const QString& retail = QStringLiteral("12.5")) {
    ProductRecord r = product(code, name);
    r.quantity = quantity;
    r.retailPrice = retail;
    return r;
}

class LibraryToolPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Table order is the 92 code, then the 85 code, then 12345670; the empty price of the
        // second record and the quantities 9, 10 and 2 drive the no-price and sort tests.
        rig.seed({named("6901234567892", "abc", "9"), named("6901234567885", "ABC", "10", ""),
                  named("12345670", "abcd", "2")});
        window = rig.openWindow();
        ASSERT_TRUE(window->isVisible());
        // Drops the messages shown while opening, so every test starts with none.
        rig.dialogs.reset();
    }
    template <typename W>
    W* control(const char* name) {
        W* w = window->findChild<W*>(QString::fromUtf8(name));
        // EXPECT_NE records a failure without stopping the test, so the caller still receives
        // nullptr for a missing name.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    QStringList listCodes() {
        QStringList codes;
        for (int r = 0; r < window->listModel().rowCount(); ++r) {
            codes << window->listModel().code(r);
        }
        return codes;
    }
    // Sets the text directly, without key events.
    void type(const char* box, const QString& text) { control<QLineEdit>(box)->setText(text); }

    LibraryRig rig;
    std::unique_ptr<LibraryWindow> window;
};

TEST_F(LibraryToolPanelTest, EveryToolHasItsNameAndCaption) {
    const std::pair<const char*, const char*> buttons[] = {
        {"产品编号查询", "查找"}, {"产品名称查询", "查找"},
        {"产品产地查询", "查找"}, {"等级查询", "查找"},
        {"数量查询", "查找"},     {"日期查询", "查找"},
        {"价格查询", "查找"},     {"没价格查询", "查找没价格记录"},
        {"号码查询", "查找"},     {"按钮3", "备份数据库"},
        {"按钮4", "恢复数据库"},  {"按钮5", "排序数据库"}};
    for (const auto& [name, caption] : buttons) {
        QPushButton* b = control<QPushButton>(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(control<QCheckBox>("模糊查找")->text(), "模糊查找");
    // The fuzzy box starts unchecked, so searches are exact unless a test ticks it.
    EXPECT_FALSE(control<QCheckBox>("模糊查找")->isChecked());
}

TEST_F(LibraryToolPanelTest, AFuzzyNameSearchListsTheFoundRecords) {
    // The padded name finds abc and ABC but not abcd, so the typed text is trimmed before the
    // fuzzy whole-field search.
    type("产品名称", "  abc ");
    control<QCheckBox>("模糊查找")->setChecked(true);
    click("产品名称查询");
    EXPECT_EQ(listCodes(), QStringList({"6901234567892", "6901234567885"}));
    // The status line reports the number of rows found, here 2.
    EXPECT_EQ(window->statusText(), " 条码库中查询到 2 个条码记录");
    EXPECT_FALSE(window->progressWindow().isVisible());
    EXPECT_FALSE(QFile::exists(rig.folder.searchTable()));
    EXPECT_TRUE(rig.dialogs.messages().empty());
}

TEST_F(LibraryToolPanelTest, RecordsWithoutPriceAndASearchThatFindsNothing) {
    // 没价格查询 needs no typed value; it lists the only record whose retail price is empty.
    click("没价格查询");
    EXPECT_EQ(listCodes(), QStringList({"6901234567885"}));
    type("数量", "99");
    // No record has quantity 99, so an Exclamation message appears and the earlier results stay
    // listed.
    click("数量查询");
    EXPECT_EQ(rig.messageTexts(), QStringList({"库里面没有该记录或没有输入查找条件！"}));
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(listCodes(), QStringList({"6901234567885"}));  // the list stays
}

TEST_F(LibraryToolPanelTest, CodeSearchOnSearchResultsLoadsTheRightRecordAndSelectsNoOtherRow) {
    click("没价格查询");
    // Row 0 of the no-price list is 6901234567885, not the code typed next.
    window->listView().selectRow(0);
    type("条码号码", "12345670");
    // Return in the code box searches like 号码查询; the found record is not in the shown list, so its
    // form loads but no row stays selected.
    QTest::keyClick(control<QLineEdit>("条码号码"), Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>("产品名称")->text(), "abcd");
    EXPECT_EQ(window->listView().selectedRow(), -1);
    type("条码号码", "6901234567885");
    // This code is row 0 of the shown list, so that row becomes selected.
    click("号码查询");
    EXPECT_EQ(control<QLineEdit>("产品名称")->text(), "ABC");
    EXPECT_EQ(window->listView().selectedRow(), 0);
    EXPECT_TRUE(rig.dialogs.messages().empty());
}

TEST_F(LibraryToolPanelTest, CodeNotStoredWarnsAndKeepsListAndForm) {
    // A stored code first loads record abc into the form; the unknown code that follows must leave
    // that form and the typed code in place.
    type("条码号码", "6901234567892");
    click("号码查询");
    type("条码号码", "6900000000000");
    click("号码查询");
    EXPECT_EQ(rig.messageTexts(), QStringList({"没有查找到符合条件的记录！"}));
    EXPECT_EQ(control<QLineEdit>("产品名称")->text(), "abc");
    EXPECT_EQ(control<QLineEdit>("条码号码")->text(), "6900000000000");
    EXPECT_EQ(listCodes().size(), 3);
}

TEST_F(LibraryToolPanelTest, BackupNamesTheArchiveAfterTheDayAndReopensTheTable) {
    // The queued path is the reply the folder prompt gets.
    const QString folder = rig.run.makeFolder("backups");
    rig.dialogs.queue(folder);
    click("按钮3");
    const QString archive = folder + "/201137.Ebak";  // the rig's day is 7 March 2011
    ASSERT_EQ(rig.messageTexts(),
              QStringList({"备份成功！全路径：" + QDir::toNativeSeparators(archive)}));
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(rig.dialogs.prompts().front(),
              "请选择保存备份数据库文件的目录，文件名会自动命名为当天日期的缩写：");
    EXPECT_TRUE(QFile::exists(archive));
    // The product alias is open again after the backup, and the progress window is hidden.
    EXPECT_TRUE(rig.db.isOpen(kProductAlias));
    EXPECT_FALSE(window->progressWindow().isVisible());
}

TEST_F(LibraryToolPanelTest, AFailedBackupKeepsTheOldTextAndAddsTheTrueCause) {
    // A folder that does not exist makes the backup fail.
    rig.dialogs.queue(rig.run.filePath("no such folder"));
    click("按钮3");
    ASSERT_EQ(rig.dialogs.messages().size(), 1u);
    // The message keeps its fixed first line and adds a second, non-empty line with the cause
    // reported by the failed operation.
    const QStringList lines = rig.dialogs.messages()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "备份失败！原因：某个文件处于打开状态，清先关闭！");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(rig.db.isOpen(kProductAlias));
}

TEST_F(LibraryToolPanelTest, RestoreBringsBackTheArchiveAndRefillsTheList) {
    // The archive is taken before a fourth record and a new picture are added, so the restore must
    // bring back exactly the three earlier records.
    const QString archive = rig.run.filePath("saved.Ebak");
    ASSERT_TRUE(zipFolder(rig.folder.path(), archive, {}, nullptr));
    rig.seed({named("96385074", "later")});
    rig.writePicture("96385074.png");
    // fillList reloads from the table, so the list shows the fourth record before the restore.
    window->fillList();
    ASSERT_EQ(listCodes().size(), 4);
    rig.dialogs.queue(archive);
    click("按钮4");
    EXPECT_EQ(rig.messageTexts(), QStringList({"数据库恢复成功！"}));
    // List order after the restore is the archive's table order, and the status line reports three
    // loaded records.
    EXPECT_EQ(listCodes(), QStringList({"6901234567892", "6901234567885", "12345670"}));
    EXPECT_EQ(window->statusText(), libraryLoadedStatus(3));
    EXPECT_TRUE(window->isEnabled());
    // A picture added after the backup stays.
    EXPECT_TRUE(QFile::exists(rig.folder.pictures() + "/96385074.png"));
}

TEST_F(LibraryToolPanelTest, ADamagedArchiveIsRefusedAndTheListComesBackAsItWas) {
    // Written to look like an archive at its start but holding nothing valid; the restore must
    // refuse it and leave table and list at three records.
    ASSERT_TRUE(rig.run.writeFile("bad.Ebak", "PK\x03\x04 not really"));
    rig.dialogs.queue(rig.run.filePath("bad.Ebak"));
    click("按钮4");
    EXPECT_EQ(rig.messageTexts(), QStringList({"数据库恢复失败！"}));
    EXPECT_EQ(rig.dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(listCodes().size(), 3);
    EXPECT_EQ(rig.storedCount(), 3);
}

TEST_F(LibraryToolPanelTest, SortingByQuantityOrdersTheTextsAndRefillsTheList) {
    click("按钮5");
    // The sort window is a child of the library window, so it is found by type.
    auto* sort = window->findChild<SortWindow*>();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->windowTitle(), "Barcode Vexel 排序设置");
    auto* field = sort->findChild<QComboBox*>("组合框1");
    // Fourteen field choices; index 13 is the currency choice 人民币.
    ASSERT_EQ(field->count(), 14);
    EXPECT_EQ(field->itemText(13), "人民币");
    // 单选框1 starts checked, and the sort below runs with that choice.
    EXPECT_TRUE(sort->findChild<QRadioButton*>("单选框1")->isChecked());
    EXPECT_EQ(sort->findChild<QPushButton*>("按钮1")->text(), "确认(&E)");
    EXPECT_EQ(sort->findChild<QPushButton*>("按钮2")->text(), "取消(&Q)");
    field->setCurrentIndex(7);  // 数量
    QTest::mouseClick(sort->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    // "10" before "2" before "9": texts, not numbers.
    EXPECT_EQ(listCodes(), QStringList({"6901234567885", "12345670", "6901234567892"}));
    // The sort rewrites the stored table order as well as the list, and its sort table is deleted
    // afterwards.
    EXPECT_EQ(rig.stored()[0].code, "6901234567885");
    EXPECT_FALSE(QFile::exists(rig.folder.sortTable()));
}

TEST_F(LibraryToolPanelTest, CancellingTheSortChangesNothing) {
    // Copy of the table file's bytes taken before the sort window opens, compared after
    // cancelling.
    const QByteArray table = rig.run.readFile("data/data.edb");
    click("按钮5");
    auto* sort = window->findChild<SortWindow*>();
    ASSERT_NE(sort, nullptr);
    // Changing the choice to 单选框2 before cancelling must not apply anything either.
    sort->findChild<QRadioButton*>("单选框2")->setChecked(true);
    QTest::mouseClick(sort->findChild<QPushButton*>("按钮2"), Qt::LeftButton);
    EXPECT_FALSE(sort->isVisible());
    EXPECT_EQ(rig.run.readFile("data/data.edb"), table);
    EXPECT_EQ(listCodes(), QStringList({"6901234567892", "6901234567885", "12345670"}));
}

// The query window and the library window never coexist, whichever opens first.
class QueryExclusionTest : public ::testing::Test {
protected:
    // Members are built in order: host needs the rig's services and composer, and launcher needs
    // host, with the composer window as its parent.
    LibraryRig rig;
    LibraryHost host{rig.services, rig.composer};
    QueryHost launcher{rig.services, host, &rig.composer.window};
};

TEST_F(QueryExclusionTest, TheLibraryRefusesWhileTheQueryWindowIsOpen) {
    launcher.openQuery();
    ASSERT_NE(launcher.queryWindow(), nullptr);
    EXPECT_TRUE(launcher.queryWindow()->isVisible());
    // Opening the query window minimizes the composer window.
    EXPECT_TRUE(rig.composer.window.isMinimized());
    // manageLibrary refuses with a message and creates no library window while the query window is
    // shown.
    host.manageLibrary();
    EXPECT_EQ(rig.messageTexts(), QStringList({"请先关闭查询窗口！！"}));
    EXPECT_EQ(host.libraryWindow(), nullptr);
    // Closing the query window clears the host's open flag and restores the composer window.
    launcher.queryWindow()->close();
    EXPECT_FALSE(host.queryWindowOpen());
    EXPECT_FALSE(rig.composer.window.isMinimized());
}

TEST_F(QueryExclusionTest, TheQueryWindowRefusesWhileTheLibraryIsOpen) {
    // loginAndOpenLibrary takes its input from the queued text and must succeed with it.
    rig.dialogs.queue(QStringLiteral("590217"));
    ASSERT_TRUE(host.loginAndOpenLibrary(LibraryPurpose::Browse));
    rig.dialogs.reset();
    launcher.openQuery();
    EXPECT_EQ(rig.messageTexts(), QStringList({"请先退出条码库管理窗口！！"}));
    EXPECT_EQ(launcher.queryWindow(), nullptr);
}

TEST_F(QueryExclusionTest, TheQueryPasswordOfTheStoreOpensTheAdvancedMode) {
    rig.dialogs.queue(QStringLiteral("590217"));
    ASSERT_TRUE(host.loginAndOpenLibrary(LibraryPurpose::Browse));  // creates the store
    host.libraryWindow()->close();
    // Processing the posted DeferredDelete events destroys the closed library window, so it no
    // longer blocks openQuery.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    launcher.openQuery();
    ASSERT_NE(launcher.queryWindow(), nullptr);
    rig.dialogs.queue(QStringLiteral("415203"));
    // Choosing item 1 of 组合框2 takes the queued text as its input, which puts the query window into
    // advanced mode.
    launcher.queryWindow()->findChild<QComboBox*>("组合框2")->setCurrentIndex(1);
    EXPECT_TRUE(launcher.queryWindow()->advancedMode());
}

}  // namespace
}  // namespace cm::test
