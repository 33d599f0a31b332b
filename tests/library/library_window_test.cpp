/*
 * Exercises LibraryWindow through its named child widgets: layout and captions, list loading,
 * adding and its checks, row selection by click and keys, kind limits, pictures, modify, delete,
 * print, clear, reload and the load progress window. Each test seeds the product table through a
 * LibraryRig, opens the window, and then drives it with QTest clicks and keys or with direct
 * calls. Results are read from the list model, the form's edits, the scripted dialogs' messages,
 * the stored records and the files under the run folder. The parameterized suites run AddCase,
 * RowCase and KindCase values through the same steps.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "composer/library/library_form.h"
#include "composer/library/library_list_model.h"
#include "composer/library/library_list_view.h"
#include "composer/library/library_texts.h"
#include "composer/library/load_progress_window.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

// Thirteen-digit codes used as record keys across the tests.
const QString kStandard1 = "6901234567892";
const QString kStandard2 = "6901234567809";
const QString kStandard3 = "6920000000015";

class LibraryWindowTest : public testing::Test {
protected:
    template <typename W>
    W* child(const char* name) {
        // Returns nullptr when no child has the name.
        return window_->findChild<W*>(QString::fromUtf8(name));
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    void click(const char* name) {
        // QAbstractButton covers every button type, so the same helper clicks push, radio and
        // picture buttons.
        auto* b = child<QAbstractButton>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Seeds before opening so the window loads the records, then drops the messages shown while
    // opening.
    void open(const std::vector<ProductRecord>& records = {}) {
        rig_.seed(records);
        window_ = rig_.openWindow();
        rig_.dialogs.reset();
    }
    LibraryListView& list() { return window_->listView(); }
    void clickRow(int row) {
        // Clicks the centre of the row's first cell inside the viewport, as a user would, so
        // selection and loading go through mouse handling.
        const QRect cell = list().visualRect(list().model()->index(row, 0));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Keys go to the list view itself, not to the form.
    void key(Qt::Key k) { QTest::keyClick(&list(), k); }
    void typeCode(const QString& code) {
        edit("条码号码")->clear();
        edit("条码号码")->setText(code);
    }
    QStringList listCodes() {
        QStringList codes;
        for (int r = 0; r < window_->listModel().rowCount(); ++r) {
            codes << window_->listModel().code(r);
        }
        return codes;
    }

    LibraryRig rig_;
    std::unique_ptr<LibraryWindow> window_;
};

TEST_F(LibraryWindowTest, FormHasEveryControlAndTheListItsThirteenColumns) {
    open();
    EXPECT_EQ(window_->windowTitle(), "条码库管理");
    EXPECT_EQ(child<QLabel>("标题标签")->text(), "Barwise 5.0__条码库管理");
    for (const char* name :
         {"组合框1",   "条码号码",  "厂商识别代码", "图片框11", "透明标签6",   "载入图片",
          "产品编号",  "产品名称",  "产品产地",     "等级",     "数量",        "进库日期",
          "零售价格",  "批发价格",  "人民币",       "美元",     "备注",        "添加",
          "修改",      "删除",      "打印5",        "打印1",    "超级列表框1", "状态条1",
          "图形按钮1", "图形按钮2", "旧密码",       "新密码",   "重复",        "查询密码",
          "按钮1",     "按钮2"}) {
        EXPECT_NE(child<QWidget>(name), nullptr) << name;
    }
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {{"载入图片", "设置图片"}, {"添加", "添加"},      {"修改", "修改"},
                    {"删除", "删除"},         {"打印5", "打印条码"}, {"打印1", "打印报表"},
                    {"人民币", "人民币(￥)"}, {"美元", "美元(＄)"},  {"按钮1", "修改"},
                    {"按钮2", "修改"}};
    for (const auto& c : captions) {
        EXPECT_EQ(child<QAbstractButton>(c.name)->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    const QStringList titles = {
        "产品编号", "   条码号码", "条码类型", "厂商识别代码", "  产品名称", "  产品产地", " 等级",
        "数 量",    "进库日期",    "零售价格", "批发价格",     "备注",       "产品图片"};
    // Column widths in pixels, in the same column order as the titles.
    const int widths[] = {75, 100, 60, 85, 80, 80, 50, 45, 96, 60, 75, 100, 115};
    ASSERT_EQ(list().model()->columnCount(), 13);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(list().model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        EXPECT_EQ(list().columnWidth(c), widths[c]) << c;
    }
    QStringList menu;
    for (QAction* a : child<QMenu>("列表菜单")->actions()) {
        menu << a->text();
    }
    EXPECT_EQ(menu, QStringList({"重新载入条码库", "清空条码库"}));
    // The stock date edit starts at the rig's fixed day.
    EXPECT_EQ(child<QDateEdit>("进库日期")->date(), QDate(2011, 3, 7));
}

TEST_F(LibraryWindowTest, EmptyTableOpensWithNoRowsAndTheCountZero) {
    open();
    EXPECT_EQ(window_->listModel().rowCount(), 0);
    // A maximum of 0 shows the progress window was started for zero records, and it is hidden once
    // loading ends.
    EXPECT_EQ(window_->progressWindow().maximum(), 0);
    EXPECT_FALSE(window_->progressWindow().isVisible());
    EXPECT_EQ(window_->statusText(),
              " 条码库中有 0 个条码记录                 "
              "我们可以根据用户的需要，更改或增添条码库资料项目！");
    EXPECT_TRUE(window_->isEnabled());
    // Opening the library minimizes the composer window.
    EXPECT_TRUE(rig_.composer.window.isMinimized());
}

TEST_F(LibraryWindowTest, OpeningShowsEveryRecordInTableOrderWithPriceSigns) {
    // The second record uses dollars and only a wholesale price, so its retail cell is empty and
    // its wholesale cell shows $3.
    ProductRecord dollars = product(kStandard2, "罐头");
    dollars.yuan = false;
    dollars.retailPrice.clear();
    dollars.wholesalePrice = "3";
    open({product(kStandard1, "茶叶"), dollars});
    ASSERT_EQ(window_->listModel().rowCount(), 2);
    // row gives the 13 cells in column order; the yuan record's retail price gets ￥ in front, and
    // empty fields stay empty.
    EXPECT_EQ(window_->listModel().row(0),
              QStringList({"P-" + kStandard1, kStandard1, "EAN-13", "", "茶叶", "", "", "",
                           "2010年12月1日", "￥12.5", "", "", ""}));
    EXPECT_EQ(window_->listModel().cell(1, 9), "");
    EXPECT_EQ(window_->listModel().cell(1, 10), "$3");
    EXPECT_EQ(window_->statusText(), libraryLoadedStatus(2));
    // After loading, both the maximum and the progress equal the record count.
    EXPECT_EQ(window_->progressWindow().maximum(), 2);
    EXPECT_EQ(window_->progressWindow().progress(), 2);
}

TEST_F(LibraryWindowTest, MissingTableIsReportedAndTheWindowCloses) {
    // Removing the table file makes openLibrary fail; the window is built here because openWindow
    // ignores the result.
    QFile::remove(rig_.folder.productTable());
    auto window = std::make_unique<LibraryWindow>(rig_.services, rig_.db, rig_.composer);
    EXPECT_FALSE(window->openLibrary());
    ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
    EXPECT_EQ(rig_.dialogs.messages()[0].text, kTableOpenFailedReinstall);
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(window->isVisible());
    // On failure the composer window is not minimized.
    EXPECT_FALSE(rig_.composer.window.isMinimized());
}

// answers are queued replies to message boxes, used in order; messages are the expected texts,
// also in order.
struct AddCase {
    const char* label;
    const char* typed;
    std::vector<MessageAnswer> answers;
    QStringList messages;
    int added;           // records added
    const char* stored;  // code of the new record
};

class LibraryAddTest : public LibraryWindowTest, public testing::WithParamInterface<AddCase> {};

TEST_P(LibraryAddTest, AddFollowsTheChecks) {
    const AddCase& c = GetParam();
    // One standard code and the eight-digit code 69012341, for the duplicate cases.
    open({product(kStandard1), product("69012341")});
    for (MessageAnswer a : c.answers) {
        rig_.dialogs.queue(a);
    }
    typeCode(QString::fromUtf8(c.typed));
    click("添加");
    EXPECT_EQ(rig_.messageTexts(), c.messages);
    // Table and list must both grow by exactly added.
    ASSERT_EQ(rig_.storedCount(), 2 + c.added);
    EXPECT_EQ(window_->listModel().rowCount(), 2 + c.added);
    if (c.added) {
        EXPECT_EQ(rig_.stored().back().code, QString::fromUtf8(c.stored));
        EXPECT_EQ(rig_.stored().back().stockDate, "2011年3月7日");
        // The new record is appended, selected at row 2, and the code box is emptied.
        EXPECT_EQ(list().selectedRow(), 2);
        EXPECT_EQ(edit("条码号码")->text(), "");
        EXPECT_EQ(window_->statusText(), recordCountStatus(3));
    } else {
        // A refused add leaves the typed text as it was.
        EXPECT_EQ(edit("条码号码")->text(), QString::fromUtf8(c.typed));
    }
}

// Only blanks count as empty; " 69 01 " is stored with its blanks after OK, while " 69012341 " is
// trimmed for the duplicate check, so after OK it meets the stored 69012341 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryAddTest,
    testing::Values(AddCase{"OnlyBlanks", "   ", {}, {"条码号码不得为空！"}, 0, ""},
                    AddCase{"Standard", "6901234567809", {}, {}, 1, "6901234567809"},
                    AddCase{"InnerBlanksAfterOk",
                            " 69 01 ",
                            {MessageAnswer::Ok},
                            {"此号码不是标准商品条形码，您确认要添加吗？！"},
                            1,
                            " 69 01 "},
                    AddCase{"NonStandardCancelled",
                            "12345",
                            {MessageAnswer::Cancel},
                            {"此号码不是标准商品条形码，您确认要添加吗？！"},
                            0,
                            ""},
                    AddCase{"DuplicateTrimmed",
                            " 69012341 ",
                            {MessageAnswer::Ok},
                            {"此号码不是标准商品条形码，您确认要添加吗？！",
                             "69012341条码已经存在，便于管理不要重复添加！"},
                            0,
                            ""},
                    AddCase{"Duplicate",
                            "6901234567892",
                            {},
                            {"6901234567892条码已经存在，便于管理不要重复添加！"},
                            0,
                            ""}),
    [](const auto& info) { return std::string(info.param.label); });

// selectFirst is clicked before the key; loadedRow is the row whose name must then be in the form.
struct RowCase {
    const char* label;
    int selectFirst;  // -1: nothing selected
    Qt::Key key;
    int loadedRow;  // -1: nothing loaded
};

class LibraryRowKeyTest : public LibraryWindowTest, public testing::WithParamInterface<RowCase> {};

TEST_P(LibraryRowKeyTest, KeysLoadTheRowTheySelect) {
    const RowCase& c = GetParam();
    open({product(kStandard1, "一"), product(kStandard2, "二"), product(kStandard3, "三")});
    if (c.selectFirst >= 0) {
        clickRow(c.selectFirst);
    }
    // The typed name shows whether the key loaded a row: it survives only when no row was loaded.
    edit("产品名称")->setText("typed");
    key(c.key);
    const QStringList names = {"一", "二", "三"};
    EXPECT_EQ(edit("产品名称")->text(), c.loadedRow < 0 ? "typed" : names[c.loadedRow]);
    // Without a load the selection stays where the click left it, or stays empty.
    EXPECT_EQ(list().selectedRow(), c.loadedRow < 0 ? c.selectFirst : c.loadedRow);
}

// Up on the first row and Down on the last load nothing; Down with nothing selected loads row 0.
INSTANTIATE_TEST_SUITE_P(Cases, LibraryRowKeyTest,
                         testing::Values(RowCase{"UpOnFirst", 0, Qt::Key_Up, -1},
                                         RowCase{"DownOnLast", 2, Qt::Key_Down, -1},
                                         RowCase{"DownWithNothingSelected", -1, Qt::Key_Down, 0},
                                         RowCase{"DownFromFirst", 0, Qt::Key_Down, 1},
                                         RowCase{"UpFromLast", 2, Qt::Key_Up, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LibraryWindowTest, ClickLoadsTheWholeRecordIntoTheForm) {
    // Every field differs from the product() defaults except the retail price, so each form box is
    // checked against its own value.
    ProductRecord r = product(kStandard2, "罐头");
    r.kind = "UPC-A";
    r.code = "036000291452";
    r.manufacturer = "0360";
    r.origin = "上海";
    r.grade = "一级";
    r.quantity = "12";
    r.wholesalePrice = "9";
    r.remark = "备注";
    r.yuan = false;
    r.stockDate = "2009年10月5日";
    open({product(kStandard1), r});
    clickRow(1);
    // UPC-A is index 2 of 组合框1.
    EXPECT_EQ(child<QComboBox>("组合框1")->currentIndex(), 2);
    EXPECT_EQ(edit("条码号码")->text(), "036000291452");
    EXPECT_EQ(edit("产品编号")->text(), r.number);
    EXPECT_EQ(edit("厂商识别代码")->text(), "0360");
    EXPECT_EQ(edit("产品产地")->text(), "上海");
    EXPECT_EQ(edit("等级")->text(), "一级");
    EXPECT_EQ(edit("数量")->text(), "12");
    EXPECT_EQ(edit("零售价格")->text(), "12.5");
    EXPECT_EQ(edit("批发价格")->text(), "9");
    EXPECT_EQ(edit("备注")->text(), "备注");
    // A record with the yuan flag cleared checks the 美元 radio button.
    EXPECT_TRUE(child<QRadioButton>("美元")->isChecked());
    EXPECT_EQ(child<QDateEdit>("进库日期")->date(), QDate(2009, 10, 5));
    // Loading a row shows the record count status.
    EXPECT_EQ(window_->statusText(), recordCountStatus(2));
}

TEST_F(LibraryWindowTest, AStoredCodeLongerThanItsKindAllowsIsLoadedWhole) {
    // Eighteen digits, more than the 13 the EAN-13 kind sets as the box's limit.
    ProductRecord r = product("690123456789212345");
    open({r});
    clickRow(0);
    // All 18 digits appear in the box after loading.
    EXPECT_EQ(edit("条码号码")->text(), "690123456789212345");
}

// kind is an index of 组合框1 and limit the maxLength it sets on the code box: 13, 8, 13 and 7 for
// indexes 0 to 3.
struct KindCase {
    int kind;
    int limit;
};

class LibraryKindTest : public LibraryWindowTest, public testing::WithParamInterface<KindCase> {};

TEST_P(LibraryKindTest, ChoosingAKindEmptiesAndLimitsTheCode) {
    open();
    typeCode("123");
    auto* kinds = child<QComboBox>("组合框1");
    // A user's choice, as the list reports it.
    kinds->setCurrentIndex(GetParam().kind);
    // setCurrentIndex alone does not emit activated, so the test emits it as the combo box does on
    // a user's choice.
    emit kinds->activated(GetParam().kind);
    // Choosing a kind empties the code box, which held 123.
    EXPECT_EQ(edit("条码号码")->text(), "");
    EXPECT_EQ(edit("条码号码")->maxLength(), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LibraryKindTest,
                         testing::Values(KindCase{0, 13}, KindCase{1, 8}, KindCase{2, 13},
                                         KindCase{3, 7}));

TEST_F(LibraryWindowTest, PictureStateFollowsLoadAddAndDelete) {
    // Only the first record has a picture file and a picture field; the second has neither.
    rig_.writePicture(kStandard1 + ".png");
    open({product(kStandard1, "有图", kStandard1 + ".png"), product(kStandard2, "无图")});
    clickRow(0);
    EXPECT_EQ(window_->formPicture(), kStandard1 + ".png");
    // 透明标签6 is hidden while the form shows a picture and visible when it shows none.
    EXPECT_FALSE(child<QLabel>("透明标签6")->isVisibleTo(window_.get()));
    clickRow(1);
    EXPECT_EQ(window_->formPicture(), "");
    EXPECT_TRUE(child<QLabel>("透明标签6")->isVisibleTo(window_.get()));
    // A record added after loading one without a picture stores none.
    typeCode(kStandard3);
    click("添加");
    EXPECT_EQ(rig_.stored().back().picture, "");

    // Delete the record with the picture: its file goes, and the next add stores no picture.
    clickRow(0);
    rig_.dialogs.queue(MessageAnswer::Ok);
    click("删除");
    // Deleting takes the record's picture file under data/pic with it and empties the form.
    EXPECT_FALSE(rig_.run.exists("data/pic/" + kStandard1 + ".png"));
    EXPECT_EQ(window_->formPicture(), "");
    EXPECT_EQ(edit("产品名称")->text(), "");
    EXPECT_EQ(listCodes(), QStringList({kStandard2, kStandard3}));
    EXPECT_EQ(window_->statusText(), recordCountStatus(2));
    // Adding kStandard1 again after its picture went stores no picture name.
    typeCode(kStandard1);
    click("添加");
    EXPECT_EQ(rig_.stored().back().picture, "");
}

// The picture field is empty here; the picture is found by the code plus .png in the picture
// folder.
TEST_F(LibraryWindowTest, APictureFileOfTheCodeIsFoundWithoutFieldThirteen) {
    rig_.writePicture(kStandard1 + ".png");
    open({product(kStandard1)});
    clickRow(0);
    EXPECT_EQ(window_->formPicture(), kStandard1 + ".png");
}

// The first modify must leave the picture file in place, so the second still finds it and keeps
// its name.
TEST_F(LibraryWindowTest, SecondModifyKeepsThePictureTheFormStillShows) {
    rig_.writePicture(kStandard1 + ".png");
    open({product(kStandard1, "旧", kStandard1 + ".png")});
    clickRow(0);
    edit("产品名称")->setText("新");
    click("修改");
    // A modify reports success in the status line with the record's code.
    EXPECT_EQ(window_->statusText(), "★条码 " + kStandard1 + " 对应的资料修改成功！！");
    edit("产品名称")->setText("更新");
    click("修改");
    EXPECT_TRUE(rig_.run.exists("data/pic/" + kStandard1 + ".png"));
    EXPECT_EQ(rig_.stored()[0].name, "更新");
    EXPECT_EQ(rig_.stored()[0].picture, kStandard1 + ".png");
    EXPECT_EQ(window_->listModel().cell(0, 4), "更新");
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

TEST_F(LibraryWindowTest, ModifyWithAFormWithoutPictureRemovesTheRecordsPicture) {
    open({product(kStandard1)});
    clickRow(0);
    ASSERT_EQ(window_->formPicture(), "");
    // A picture of the code that the form does not show goes with the modification.
    rig_.writePicture(kStandard1 + ".gif");
    // The form shows no picture, so the modify removes the .gif of the code and leaves the picture
    // field empty.
    click("修改");
    EXPECT_FALSE(rig_.run.exists("data/pic/" + kStandard1 + ".gif"));
    EXPECT_EQ(rig_.stored()[0].picture, "");
}

TEST_F(LibraryWindowTest, ModifyRefusals) {
    open({product(kStandard1)});
    // With no row loaded, modify refuses before any other check.
    click("修改");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"请选择要修改的项目资料！"}));
    clickRow(0);
    rig_.dialogs.reset();
    // Blanks count as an empty code.
    typeCode("  ");
    click("修改");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"条码不能修改为空号码？！"}));
    rig_.dialogs.reset();
    typeCode("123");
    // Cancel on the non-standard warning keeps the stored code unchanged.
    rig_.dialogs.queue(MessageAnswer::Cancel);
    click("修改");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"此号码不是标准商品条形码，您确认要修改吗？！"}));
    EXPECT_EQ(rig_.stored()[0].code, kStandard1);
    // After OK a non-standard code is stored; another record may hold the same code.
    rig_.dialogs.queue(MessageAnswer::Ok);
    click("修改");
    EXPECT_EQ(rig_.stored()[0].code, "123");
    EXPECT_EQ(window_->listModel().code(0), "123");
}

TEST_F(LibraryWindowTest, DeleteAsksAndCancelKeepsTheRecord) {
    open({product(kStandard1)});
    // With nothing selected, delete shows no message at all.
    click("删除");
    EXPECT_TRUE(rig_.dialogs.messages().empty());  // nothing selected
    clickRow(0);
    rig_.dialogs.queue(MessageAnswer::Cancel);
    click("删除");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"您确认要删除该记录吗？！"}));
    EXPECT_EQ(rig_.storedCount(), 1);
    rig_.dialogs.queue(MessageAnswer::Ok);
    click("删除");
    // OK on the confirmation removes the record from both table and list.
    EXPECT_EQ(rig_.storedCount(), 0);
    EXPECT_EQ(window_->listModel().rowCount(), 0);
}

TEST_F(LibraryWindowTest, SetPictureCopiesUnderTheCodeAndRefusesPathsOutOfTheFolder) {
    open();
    // With no code typed the command is refused before any file is chosen.
    click("载入图片");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"请先输入条码数字后再指定图片！"}));
    // A folder and a file name with several dots; the copy takes the code as its base name and
    // only the last suffix, so photo.one.png becomes the code plus .png.
    rig_.run.writeFile("chosen.dir/photo.one.png", LibraryRig::tinyPng());
    typeCode(kStandard1);
    rig_.dialogs.queue(rig_.run.filePath("chosen.dir/photo.one.png"));
    click("载入图片");
    EXPECT_EQ(window_->formPicture(), kStandard1 + ".png");
    EXPECT_EQ(rig_.run.readFile("data/pic/" + kStandard1 + ".png"), LibraryRig::tinyPng());
    EXPECT_FALSE(child<QLabel>("透明标签6")->isVisibleTo(window_.get()));
    EXPECT_EQ(rig_.storedCount(), 0);  // the record changes only with 添加 or 修改

    rig_.dialogs.reset();
    // Index 0 with the box's limit raised lets a path-like code in; the copy must be refused and
    // no file written above the picture folder or the run folder.
    child<QComboBox>("组合框1")->setCurrentIndex(0);
    edit("条码号码")->setMaxLength(100);
    edit("条码号码")->setText("../../escape");
    rig_.dialogs.queue(rig_.run.filePath("chosen.dir/photo.one.png"));
    click("载入图片");
    EXPECT_EQ(rig_.messageTexts(),
              QStringList({"条码号码含有不能用于文件名的字符，无法指定图片！"}));
    EXPECT_FALSE(rig_.run.exists("escape.png"));
    EXPECT_FALSE(QFileInfo::exists(QDir(rig_.run.path()).filePath("../escape.png")));
}

TEST_F(LibraryWindowTest, PrintCodeGoesToTheMainWindowWithoutTheCheckDigit) {
    open();
    click("打印5");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"请选择要打印的条码!"}));
    rig_.dialogs.reset();
    // As EAN-13 this code fails the standard check, so printing is refused with a Stop icon.
    typeCode("6901234567890");
    click("打印5");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"此号码不是标准商品条形码，无法打印预览！"}));
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Stop);
    auto* kinds = child<QComboBox>("组合框1");
    // Switching to index 1 and typing 69012341 prints as Ean8 with the seven digits before the
    // check digit.
    kinds->setCurrentIndex(1);
    emit kinds->activated(1);
    typeCode("69012341");
    click("打印5");
    ASSERT_EQ(rig_.composer.prints.size(), 1u);
    EXPECT_EQ(rig_.composer.prints[0].kind, BarcodeKind::Ean8);
    EXPECT_EQ(rig_.composer.prints[0].digits, "6901234");
    // Closing the library window closes the print window once.
    window_->close();
    EXPECT_EQ(rig_.composer.printWindowCloses, 1);
}

TEST_F(LibraryWindowTest, ClearEmptiesTableListAndPicturesButNothingOutsideThem) {
    rig_.writePicture(kStandard1 + ".png");
    // A file outside, a subfolder with a picture and a link to the outside folder are planted; the
    // clear must empty data/pic without following the link.
    rig_.run.writeFile("outside/keep.txt", "keep");
    rig_.run.makeFolder("data/pic/sub");
    rig_.writePicture("sub/x.png");
    QFile::link(rig_.run.filePath("outside"), rig_.run.filePath("data/pic/link"));
    open({product(kStandard1), product(kStandard2)});
    // No on the confirmation keeps both records.
    rig_.dialogs.queue(MessageAnswer::No);
    window_->clearLibrary();
    EXPECT_EQ(rig_.storedCount(), 2);
    rig_.dialogs.queue(MessageAnswer::Yes);
    window_->clearLibrary();
    EXPECT_EQ(rig_.messageTexts(),
              QStringList({"你真的要删除所有的资料吗？", "你真的要删除所有的资料吗？"}));
    EXPECT_EQ(rig_.storedCount(), 0);
    EXPECT_EQ(window_->listModel().rowCount(), 0);
    EXPECT_EQ(window_->statusText(), libraryLoadedStatus(0));
    // The progress window's label was set for the deletion.
    EXPECT_EQ(window_->progressWindow().label(), "正在删除所有的条码资料...");
    // The picture folder itself remains, with no entries left, hidden and system ones included.
    EXPECT_TRUE(QFileInfo(rig_.folder.pictures()).isDir());
    EXPECT_TRUE(
        QDir(rig_.folder.pictures())
            .isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(rig_.run.readFile("outside/keep.txt"), "keep");
}

TEST_F(LibraryWindowTest, ClearWithAPictureFolderThatTakesNoFileKeepsThePictures) {
    rig_.writePicture(kStandard1 + ".png");
    // The probe file cannot be written where a folder of its name stands.
    rig_.run.makeFolder("data/pic/zelkor.zelko");
    open({product(kStandard1)});
    rig_.dialogs.queue(MessageAnswer::Yes);
    window_->clearLibrary();
    EXPECT_EQ(rig_.storedCount(), 0);
    // The table is still emptied, but the pictures stay when the probe file cannot be written.
    EXPECT_TRUE(rig_.run.exists("data/pic/" + kStandard1 + ".png"));
}

TEST_F(LibraryWindowTest, ReloadFromTheMenuShowsRecordsAddedBehindTheList) {
    open({product(kStandard1)});
    // Seeding after opening adds a record that the list does not show yet.
    rig_.seed({product(kStandard2)});
    // Action 0 of 列表菜单 reloads the list from the table.
    child<QMenu>("列表菜单")->actions()[0]->trigger();
    EXPECT_EQ(listCodes(), QStringList({kStandard1, kStandard2}));
    EXPECT_EQ(window_->statusText(), libraryLoadedStatus(2));
}

TEST_F(LibraryWindowTest, FindByIndexSelectsTheRightRowOfSearchResults) {
    open({product(kStandard1, "一"), product(kStandard2, "二"), product(kStandard3, "三")});
    // showRows replaces the list with rows 2 then 1, so list order no longer matches table order.
    window_->showRows({window_->listModel().row(2), window_->listModel().row(1)});
    // findByIndex finds kStandard2 at list row 1, selects that row and loads it.
    EXPECT_TRUE(window_->findByIndex(kStandard2));
    EXPECT_EQ(list().selectedRow(), 1);
    EXPECT_EQ(edit("产品名称")->text(), "二");
    clickRow(0);
    EXPECT_EQ(edit("产品名称")->text(), "三");
    // Returns false for a code that is not stored.
    EXPECT_FALSE(window_->findByIndex("nothing"));
    // Commands work by the row's code on such a list.
    clickRow(1);
    rig_.dialogs.queue(MessageAnswer::Ok);
    // The delete removes kStandard2 from both list and table; the table keeps kStandard1 and
    // kStandard3 in order.
    click("删除");
    EXPECT_EQ(listCodes(), QStringList({kStandard3}));
    EXPECT_EQ(rig_.stored().size(), 2u);
    EXPECT_EQ(rig_.stored()[1].code, kStandard3);
}

TEST_F(LibraryWindowTest, PictureButtonsMinimizeAndCloseWithTheMainWindowState) {
    open({product(kStandard1)});
    window_->show();
    // 图形按钮1 minimizes the library window and restores the composer window.
    click("图形按钮1");
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_FALSE(rig_.composer.window.isMinimized());
    // 图形按钮2 closes the window and its product table and restores the composer window, without
    // closing the print window.
    click("图形按钮2");
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(rig_.db.isOpen(kProductAlias));
    EXPECT_FALSE(rig_.composer.window.isMinimized());
    EXPECT_EQ(rig_.composer.printWindowCloses, 0);
}

TEST_F(LibraryWindowTest, LoadProgressWindowCannotBeClosedByTheUser) {
    // Built on its own, with no library window.
    LoadProgressWindow progress;
    progress.start(kLoadingLabel, 5);
    // While loading, neither close() nor Escape hides the window; only finish does.
    EXPECT_FALSE(progress.close());
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.isVisible());
    progress.finish();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), "Barcode Vexel:");
}

}  // namespace
}  // namespace cm::test
