/*
 * Drives LibraryHost's login, the query password check and the library window's password forms
 * through a LibraryRig. Each login queues one typed answer and then opens the library for
 * browsing. Unlike the batch tests, the password store does not exist at first, so the first login
 * creates it. The tests check prompt texts, refusal messages and the files written under the run
 * folder. They also check how typed passwords are trimmed, limited in length and kept out of plain
 * view in storage.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "composer/library/password_store.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

// The first prompt carries the initial login password as a hint; kPrompt is the plain form shown
// once the store exists.
const QString kFirstPrompt = QStringLiteral("请输入密码：(默认590217，请登陆后更改！)");
const QString kPrompt = QStringLiteral("请输入密码：");
const QString kQueryHintPrompt = QStringLiteral("请输入密码：(默认415203，请管理员更改！)");

class LibraryLoginTest : public testing::Test {
protected:
    bool login(const QString& typed) {
        rig_.dialogs.queue(typed);
        return host_.loginAndOpenLibrary(LibraryPurpose::Browse);
    }
    // Flushes deferred deletions after closing, so the window is gone before the next login runs.
    void closeLibrary() {
        if (host_.libraryWindow()) {
            host_.libraryWindow()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Finds a box in the library window by its object name; this needs an open library window.
    QLineEdit* box(const char* name) {
        return host_.libraryWindow()->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
    void click(const char* name) {
        QTest::mouseClick(host_.libraryWindow()->findChild<QPushButton*>(QString::fromUtf8(name)),
                          Qt::LeftButton);
    }
    // Fills the old, new and repeat boxes, then presses the button that changes the login
    // password.
    void changeLogin(const QString& old, const QString& fresh, const QString& repeat) {
        box("旧密码")->setText(old);
        box("新密码")->setText(fresh);
        box("重复")->setText(repeat);
        click("按钮1");
    }
    // Every byte the data folder, the run folder's setup.ini and the settings hold.
    QByteArray everythingStored() {
        QByteArray all;
        // Open failures are not checked; a file that cannot be read adds no bytes.
        QDirIterator it(rig_.run.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            all += f.readAll();
        }
        for (auto i = rig_.settings.values.cbegin(); i != rig_.settings.values.cend(); ++i) {
            all += i.key().toUtf8() + i.value().toString().toUtf8();
        }
        return all;
    }

    LibraryRig rig_;
    LibraryHost host_{rig_.services, rig_.composer};
};

TEST_F(LibraryLoginTest, FirstLoginCreatesTheStoreAndShowsTheHintOnce) {
    EXPECT_TRUE(login("590217"));
    EXPECT_EQ(rig_.dialogs.prompts(), std::vector<QString>({kFirstPrompt}));
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    ASSERT_NE(host_.libraryWindow(), nullptr);
    // Creating the store leaves no .new file next to it.
    EXPECT_TRUE(rig_.run.exists("data/admin.edb"));
    EXPECT_FALSE(rig_.run.exists("data/admin.edb.new"));
    const QString setup = QString::fromUtf8(rig_.run.readFile("setup.ini"));
    // setup.ini gains an uninstall section whose keys 16 and 20 hold the store path and the data
    // folder, with native separators and CRLF line ends.
    EXPECT_TRUE(setup.contains(
        "[uninstall]\r\n16=" + QDir::toNativeSeparators(rig_.folder.passwordStore()) +
        "\r\n20=" + QDir::toNativeSeparators(rig_.folder.path()) + "\r\n"))
        << setup.toStdString();
    closeLibrary();
    rig_.dialogs.reset();
    EXPECT_TRUE(login("590217"));
    // The second login sees the plain prompt, so the hint shows only while the store is being
    // created.
    EXPECT_EQ(rig_.dialogs.prompts(), std::vector<QString>({kPrompt}));
}

struct LoginCase {
    const char* label;
    const char* typed;
    bool opens;
};

class LibraryLoginCaseTest : public LibraryLoginTest,
                             public testing::WithParamInterface<LoginCase> {};

// The typed answer is trimmed and then compared in full: surrounding blanks pass, but an inner
// blank, a prefix or an empty answer fails with the wrong-password message.
TEST_P(LibraryLoginCaseTest, TypedPasswordIsTrimmedAndComparedWhole) {
    EXPECT_EQ(login(QString::fromUtf8(GetParam().typed)), GetParam().opens);
    EXPECT_EQ(host_.libraryWindow() != nullptr, GetParam().opens);
    EXPECT_EQ(rig_.messageTexts(), GetParam().opens ? QStringList() : QStringList({"密码错误！"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryLoginCaseTest,
                         testing::Values(LoginCase{"Exact", "590217", true},
                                         LoginCase{"BlanksAround", "  590217 \t", true},
                                         LoginCase{"InnerBlank", "590 217", false},
                                         LoginCase{"Prefix", "59021", false},
                                         LoginCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LibraryLoginTest, CancelledLoginOpensNothing) {
    // Cancelling the prompt fails without any message.
    rig_.dialogs.queue(ScriptedDialogs::Cancel{});
    EXPECT_FALSE(host_.loginAndOpenLibrary(LibraryPurpose::Browse));
    EXPECT_EQ(host_.libraryWindow(), nullptr);
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

TEST_F(LibraryLoginTest, DamagedStoreBlocksLoginAndQueryAndIsNotRecreated) {
    rig_.run.writeFile("data/admin.edb", "not a table");
    EXPECT_FALSE(host_.loginAndOpenLibrary(LibraryPurpose::Browse));
    EXPECT_FALSE(host_.checkQueryPassword(nullptr));
    // The login and the query check each report the damage with their own message, and neither
    // shows a prompt.
    EXPECT_EQ(rig_.messageTexts(), QStringList({"管理员密码库损坏，请与Norvane科技联系！",
                                                "管理员密码库损坏，请与软件作者联系！"}));
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
    // The damaged file is left byte for byte as it was, not rebuilt.
    EXPECT_EQ(rig_.run.readFile("data/admin.edb"), "not a table");
}

TEST_F(LibraryLoginTest, QueryPasswordWithoutStoreIsFalseWithoutMessage) {
    // Unlike a login, the query check does not create a missing store. It simply fails.
    EXPECT_FALSE(host_.checkQueryPassword(nullptr));
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
}

TEST_F(LibraryLoginTest, ChangingTheLoginPassword) {
    ASSERT_TRUE(login("590217"));
    rig_.dialogs.reset();
    changeLogin("wrong", "a", "a");
    changeLogin("590217", "new1", "new2");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"旧密码输入错误！", "新管理员密码校验失败！"}));
    // A refused change leaves the boxes as they were, so the old password still shows.
    EXPECT_EQ(box("旧密码")->text(), "590217");  // refusals keep the boxes
    rig_.dialogs.reset();
    // The new and repeated values match once trimmed, so the change succeeds and the boxes are
    // cleared.
    changeLogin(" 590217 ", " secret ", "secret");
    EXPECT_EQ(rig_.messageTexts(), QStringList({"新管理员密码设置成功！请牢记！！"}));
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(box("旧密码")->text(), "");
    EXPECT_EQ(box("新密码")->text(), "");
    EXPECT_EQ(box("重复")->text(), "");
    closeLibrary();
    EXPECT_FALSE(login("590217"));
    EXPECT_TRUE(login("secret"));
}

TEST_F(LibraryLoginTest, EmptyNewPasswordIsAcceptedByAnEmptyInput) {
    ASSERT_TRUE(login("590217"));
    // The new value is empty and the repeat is blanks only; they match once trimmed, so the empty
    // password is accepted, and a later login typing only blanks opens the library.
    changeLogin("590217", "", "   ");
    closeLibrary();
    rig_.dialogs.reset();
    EXPECT_FALSE(login("590217"));
    EXPECT_TRUE(login("  "));
    EXPECT_EQ(rig_.messageTexts(), QStringList({"密码错误！"}));
}

TEST_F(LibraryLoginTest, QueryHintShowsWhileTheStoredQueryPasswordIsTheInitialOne) {
    ASSERT_TRUE(login("590217"));
    rig_.dialogs.reset();
    // The query answer is trimmed like the login answer, so a trailing blank still passes.
    rig_.dialogs.queue(QString("415203 "));
    EXPECT_TRUE(host_.checkQueryPassword(nullptr));
    box("查询密码")->setText(" look ");
    click("按钮2");
    // Setting the query password clears its box.
    EXPECT_EQ(box("查询密码")->text(), "");
    rig_.dialogs.queue(QString("415203"));
    EXPECT_FALSE(host_.checkQueryPassword(nullptr));
    rig_.dialogs.queue(QString("look"));
    EXPECT_TRUE(host_.checkQueryPassword(nullptr));
    // Set back to the initial value, the hint shows again.
    box("查询密码")->setText("415203");
    click("按钮2");
    rig_.dialogs.queue(ScriptedDialogs::Cancel{});
    EXPECT_FALSE(host_.checkQueryPassword(nullptr));
    EXPECT_EQ(rig_.dialogs.prompts(),
              std::vector<QString>({kQueryHintPrompt, kPrompt, kPrompt, kQueryHintPrompt}));
    EXPECT_EQ(rig_.messageTexts(),
              QStringList({"高级查询密码设定成功！", "密码错误！", "高级查询密码设定成功！"}));
    // The window's table is still usable after the store was opened and closed beside it.
    EXPECT_TRUE(host_.libraryWindow()->findByIndex("none") == false);
    EXPECT_TRUE(host_.libraryWindow()->useProductTable());
}

TEST_F(LibraryLoginTest, InitialPasswordsComeFromTheSettings) {
    // The settings override the initial login and query passwords and the store's own password.
    rig_.settings.setValue(kInitialLoginKey, "first");
    rig_.settings.setValue(kInitialQueryKey, "query");
    rig_.settings.setValue(kStorePasswordKey, "store");
    EXPECT_TRUE(login("first"));
    EXPECT_EQ(rig_.dialogs.prompts()[0], "请输入密码：(默认first，请登陆后更改！)");
    rig_.dialogs.queue(QString("query"));
    EXPECT_TRUE(host_.checkQueryPassword(nullptr));
    RecordDatabase other;
    // The store opens with the configured store password and not with the shipped one.
    EXPECT_FALSE(other.openTable(rig_.folder.passwordStore(), "x", kStorePasswordShipped));
    EXPECT_TRUE(other.openTable(rig_.folder.passwordStore(), "x", "store"));
}

TEST_F(LibraryLoginTest, NoPasswordIsStoredInClear) {
    ASSERT_TRUE(login("590217"));
    changeLogin("590217", "Zq9login", "Zq9login");
    box("查询密码")->setText("Zq9query");
    click("按钮2");
    closeLibrary();
    const QByteArray stored = everythingStored();
    // A non-empty byte set guards against a pass that checks nothing.
    ASSERT_FALSE(stored.isEmpty());
    for (const char* secret : {"590217", "415203", "kq708wnfp", "tavimo", "Zq9login", "Zq9query"}) {
        EXPECT_FALSE(stored.contains(secret)) << secret;
    }
    // The changed login password still works, so it was stored, just not as plain text.
    EXPECT_TRUE(login("Zq9login"));
}

TEST_F(LibraryLoginTest, PasswordBoxesTakeAtMostTwentyBytes) {
    ASSERT_TRUE(login("590217"));
    QLineEdit* fresh = box("新密码");
    QTest::keyClicks(fresh, "123456789012345678901234");
    // 24 ASCII keystrokes leave the first 20 characters, one byte each.
    EXPECT_EQ(fresh->text(), "12345678901234567890");
    fresh->clear();
    for (const QChar c : QString("密码密码密码密码密码密码")) {
        fresh->insert(QString(c));  // typed one by one, as a Chinese input method does
    }
    // Each of these characters counts as two bytes, so only 10 of the 12 fit: 10 × 2 = 20.
    EXPECT_EQ(fresh->text(), "密码密码密码密码密码");
}

}  // namespace
}  // namespace cm::test
