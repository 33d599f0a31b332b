/*
 * Drives the installer wizard through its pages by clicking child widgets found by object name. It
 * uses a fake platform, a fake setup whose browser answer the test chooses, and scripted dialogs
 * that record messages and pop queued answers. The window's ended signal is counted by a spy made
 * when the window opens. The file also covers the pure helpers: page stepping, button enabling and
 * the proposed Windows install folder.
 */
#include "installer/wizard/wizard_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fake_platform.h"
#include "installer/install/install_folder.h"
#include "installer/package/installer_texts.h"
#include "installer/wizard/wizard_navigation.h"
#include "installer/wizard/wizard_texts.h"
#include "package_fixtures.h"
#include "scripted_dialogs.h"

namespace inst {
namespace {

class WizardTest : public testing::Test {
protected:
    // Makes the work folder holding an empty uninstall.exe, plus the programs folder, before any
    // window opens.
    void SetUp() override {
        QDir(root.path()).mkpath(u"work"_qs);
        QFile uninstaller(root.path() + u"/work/uninstall.exe"_qs);
        uninstaller.open(QIODevice::WriteOnly);
        QDir(root.path()).mkpath(u"programs"_qs);
    }
    // Finishing an install changes the current directory to the install folder, so it is put back
    // here for later tests.
    void TearDown() override { QDir::setCurrent(startFolder); }

    // Writes the package into the temporary root, then loads the wizard from the written file. It
    // opens a new window on each call.
    WizardWindow& open(const PackageContents& contents) {
        loaded = test::writePackageFile(root.path() + u"/p.pkg"_qs, contents);
        const QString work = root.path() + u"/work"_qs;
        window = std::make_unique<WizardWindow>(
            loaded, WizardPorts{platform, setup, dialogs, {work, work}}, true);
        // The spy is attached before show, so it can catch any emission of ended from that point
        // on.
        ended = std::make_unique<QSignalSpy>(window.get(), &WizardWindow::ended);
        window->show();
        return *window;
    }

    // A missing child fails the test with its name, but null is still returned, so a caller that
    // dereferences it will crash.
    template <typename T>
    T* control(const char16_t* name) {
        T* found = window->findChild<T*>(QString::fromUtf16(name));
        EXPECT_NE(found, nullptr) << QString::fromUtf16(name).toStdString();
        return found;
    }
    void click(const char16_t* name) {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }
    void next() { click(u"下一步按钮"); }
    void back() { click(u"上一步按钮"); }
    bool nextEnabled() { return control<QPushButton>(u"下一步按钮")->isEnabled(); }

    // Captured when the fixture is built, before any test can change the current directory.
    QString startFolder = QDir::currentPath();
    QTemporaryDir root;
    test::FakePlatform platform{root.path()};
    test::FakeSetup setup;
    test::ScriptedDialogs dialogs;
    LoadedPackage loaded;
    std::unique_ptr<WizardWindow> window;
    std::unique_ptr<QSignalSpy> ended;
};

TEST_F(WizardTest, TextsAreBuiltFromTheProductName) {
    open(test::samplePackage());
    const QString p = u"条码大师"_qs;
    EXPECT_EQ(window->windowTitle(), p);
    EXPECT_EQ(control<QLabel>(u"欢迎标签")->text(), u"欢迎使用“条码大师”！"_qs);
    EXPECT_TRUE(
        control<QLabel>(u"提示标签")->text().startsWith(u"本程序将安装“条码大师”到您的计算机"_qs));
    EXPECT_TRUE(control<QLabel>(u"安装目录标签")->text().endsWith(u"从而不安装“条码大师”"_qs));
    EXPECT_EQ(control<QLabel>(u"开始安装标签")->text(), wizard_texts::ready(p));
    EXPECT_EQ(control<QLabel>(u"安装成功标签")->text(),
              u"“条码大师”已经被成功安装。\r\n\r\n单击“完成”按钮退出安装程序。"_qs);
    EXPECT_TRUE(control<QRadioButton>(u"不接受单选框")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(u"退出启动选择框")->isVisibleTo(window.get()));
    EXPECT_FALSE(control<QLabel>(u"画板1")->isVisible());
    // The window is expected to open at a fixed size of 526 by 381.
    EXPECT_EQ(window->size(), QSize(526, 381));
    // The fake platform keeps Windows paths; D: is its Windows drive.
    EXPECT_EQ(control<QLineEdit>(u"目录编辑框")->text(), u"D:\\Program Files\\条码大师"_qs);
}

// With both texts empty, one Next from the welcome page skips the agreement and readme pages. Back
// skips them again.
TEST_F(WizardTest, EmptyAgreementAndReadmeGoStraightToTheFolderPage) {
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    p.header.readmeText.clear();
    open(p);
    next();
    EXPECT_EQ(window->currentPage(), kFolderPage);
    EXPECT_EQ(window->headingTitle(), u"安装目录"_qs);
    back();
    EXPECT_EQ(window->currentPage(), kWelcomePage);
    EXPECT_FALSE(control<QLabel>(u"画板1")->isVisible());
}

// Each press of Back consumes one queued answer: false keeps the page and the window, true hides
// the window and ends the wizard once.
TEST_F(WizardTest, BackOnRefusedAgreementAsksToQuit) {
    open(test::samplePackage());
    next();
    ASSERT_EQ(window->currentPage(), kAgreementPage);
    EXPECT_FALSE(nextEnabled());
    // Without this, the empty queue would answer Yes and the wizard would quit on the first Back.
    dialogs.answers = {false};
    back();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, wizard_texts::confirmQuit());
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(window->currentPage(), kAgreementPage);
    EXPECT_TRUE(window->isVisible());
    dialogs.answers = {true};
    back();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ended->count(), 1);
}

// Accepting, moving on and coming back must reset the choice to refusal without showing any
// message.
TEST_F(WizardTest, AgreementIsAskedAgainOnEveryVisit) {
    open(test::samplePackage());
    next();
    auto* accept = control<QRadioButton>(u"接受单选框");
    // On the button's indicator: a radio button answers only within its mark and text.
    QTest::mouseClick(accept, Qt::LeftButton, {}, QPoint(6, accept->height() / 2));
    EXPECT_TRUE(nextEnabled());
    next();
    ASSERT_EQ(window->currentPage(), kReadmePage);
    EXPECT_EQ(window->headingTitle(), u"自述文本"_qs);
    back();
    EXPECT_EQ(window->currentPage(), kAgreementPage);
    // The earlier acceptance is forgotten on return.
    EXPECT_TRUE(control<QRadioButton>(u"不接受单选框")->isChecked());
    EXPECT_FALSE(nextEnabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Only the agreement is cleared, so two Nexts pass the welcome and readme pages to reach the
// folder page.
TEST_F(WizardTest, EnterInTheFolderBoxActsAsNext) {
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    open(p);
    next();
    next();
    ASSERT_EQ(window->currentPage(), kFolderPage);
    QTest::keyClick(control<QLineEdit>(u"目录编辑框"), Qt::Key_Return);
    EXPECT_EQ(window->currentPage(), kReadyPage);
    EXPECT_EQ(window->headingTitle(), u"开始安装"_qs);
}

// setup.browsed has three states. A folder replaces the text, an empty string leaves the text as
// it was, and no value falls back to the scripted folder dialog.
TEST_F(WizardTest, BrowserAnswerReplacesTheFolder) {
    open(test::samplePackage());
    auto* folder = control<QLineEdit>(u"目录编辑框");
    setup.browsed = u"/srv/chosen"_qs;
    click(u"浏览目录按钮");
    EXPECT_EQ(folder->text(), u"/srv/chosen"_qs);
    EXPECT_EQ(setup.prompts, QStringList{u"请输入欲安装到的目录:"_qs});
    // An empty answer is treated as a cancelled browse, so the earlier choice remains.
    setup.browsed = QString();
    click(u"浏览目录按钮");
    EXPECT_EQ(folder->text(), u"/srv/chosen"_qs);
    // Without the library's browser our own dialog asks.
    setup.browsed.reset();
    dialogs.folders = {u"/srv/other"_qs};
    click(u"浏览目录按钮");
    EXPECT_EQ(folder->text(), u"/srv/other"_qs);
    EXPECT_EQ(dialogs.folderPrompts, std::vector<QString>{u"请输入欲安装到的目录:"_qs});
}

// The folder check happens only when installing starts from the ready page, not when leaving the
// folder page.
TEST_F(WizardTest, EmptyFolderIsRefusedOnTheReadyPage) {
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    p.header.readmeText.clear();
    open(p);
    next();
    control<QLineEdit>(u"目录编辑框")->setText(u"  "_qs);
    next();
    // The third Next tries to install from the ready page. The blank folder is refused with one
    // error message, and the page stays.
    next();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf16(texts::kEmptyInstallFolder));
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(window->currentPage(), kReadyPage);
    EXPECT_TRUE(control<QPushButton>(u"下一步按钮")->isVisible());
}

// The Cancel button and closing the window both ask to quit, and each False answer keeps the
// window open. So two messages are shown and ended is never emitted.
TEST_F(WizardTest, CancelBeforeInstallingAsksAndNoStays) {
    open(test::samplePackage());
    dialogs.answers = {false};
    click(u"取消按钮");
    EXPECT_TRUE(window->isVisible());
    dialogs.answers = {false};
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(ended->count(), 0);
}

// The readme is kept, so the Next presses go welcome, readme, folder, ready, and then install,
// which ends on the result page.
TEST_F(WizardTest, InstallsAndFinishStartsTheProgram) {
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    open(p);
    next();
    next();
    const QString folder = root.path() + u"/app/"_qs;
    control<QLineEdit>(u"目录编辑框")->setText(folder);
    // This Next starts the copy, and the whole copy runs before the call returns.
    next();
    next();
    ASSERT_EQ(window->currentPage(), kResultPage);
    EXPECT_EQ(window->headingTitle(), u"安装成功!"_qs);
    EXPECT_EQ(control<QProgressBar>(u"复制进度条")->value(), 100);
    // The label still shows the last file copied, with native separators.
    EXPECT_EQ(control<QLabel>(u"文件名标签")->text(),
              QDir::toNativeSeparators(folder + u"readme.txt"_qs));
    EXPECT_FALSE(control<QPushButton>(u"上一步按钮")->isVisible());
    EXPECT_FALSE(control<QPushButton>(u"下一步按钮")->isVisible());
    auto* finish = control<QPushButton>(u"取消按钮");
    EXPECT_EQ(finish->text(), u"完成(&F)"_qs);
    auto* run = control<QCheckBox>(u"退出启动选择框");
    ASSERT_TRUE(run->isVisible());
    run->setChecked(true);
    QTest::mouseClick(finish, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(platform.startedPrograms, QStringList{folder + u"main.exe"_qs});
    EXPECT_EQ(ended->count(), 1);
    // currentPath has no trailing slash, while folder ends in one, so one is added before
    // comparing.
    EXPECT_EQ(QDir::currentPath() + u'/', folder);
    EXPECT_TRUE(QFile::exists(folder + u"uninstall.ini"_qs));
}

// The parameter is the answer given to the quit question while the copy runs: true quits, false
// carries on.
class CancelWhileCopying : public WizardTest, public testing::WithParamInterface<bool> {};

// Cancel clicked while files are copied only asks the copy loop to stop; the loop asks to quit.
TEST_P(CancelWhileCopying, StopsOnlyWhenQuittingIsConfirmed) {
    // The true case expects ended once, no installed state and no uninstall.ini. The false case
    // expects the reverse.
    const bool quit = GetParam();
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    p.header.readmeText.clear();
    open(p);
    next();
    const QString folder = root.path() + u"/app"_qs;
    control<QLineEdit>(u"目录编辑框")->setText(folder);
    next();
    dialogs.answers = {quit};
    // Delivered by the first pending-events run inside the copy loop.
    QTimer::singleShot(0, control<QPushButton>(u"取消按钮"), &QPushButton::click);
    next();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, wizard_texts::confirmQuit());
    EXPECT_EQ(window->installed(), !quit);
    EXPECT_EQ(ended->count(), quit ? 1 : 0);
    EXPECT_EQ(QFile::exists(folder + u"/uninstall.ini"_qs), !quit);
}

INSTANTIATE_TEST_SUITE_P(Answers, CancelWhileCopying, testing::Bool());

TEST_F(WizardTest, HostilePackageEndsWithTheReadErrorAndNothingWritten) {
    PackageContents p = test::samplePackage();
    p.header.agreementText.clear();
    p.header.readmeText.clear();
    // A file name that climbs two folders up must make the whole package unreadable before
    // anything is written.
    p.files.push_back(test::plainFile(u"..\\..\\evil"_qs, "x"));
    open(p);
    next();
    control<QLineEdit>(u"目录编辑框")->setText(root.path() + u"/app"_qs);
    next();
    next();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf16(texts::kPackageUnreadable));
    EXPECT_TRUE(window->failed());
    EXPECT_EQ(ended->count(), 1);
    EXPECT_FALSE(QFileInfo::exists(root.path() + u"/app"_qs));
    EXPECT_FALSE(QFileInfo::exists(root.path() + u"/evil"_qs));
}

// Pages are plain numbers here. direction is +1 for Next and -1 for Back, and expected is the page
// steppedPage should return.
struct StepCase {
    int page;
    int direction;
    bool agreementEmpty;
    bool readmeEmpty;
    int expected;
};

class WizardStep : public testing::TestWithParam<StepCase> {};

TEST_P(WizardStep, SkipsEmptyPagesWithinBounds) {
    const StepCase c = GetParam();
    EXPECT_EQ(steppedPage(c.page, c.direction, c.agreementEmpty, c.readmeEmpty), c.expected);
}

// For example, {0,+1,true,false,2}: from 0 forward, the empty agreement page 1 is skipped and the
// readme page 2 is reached. {0,-1} stays at 0 and {5,+1} stays at 5, so steps never leave the
// bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardStep,
    testing::Values(StepCase{0, +1, false, false, 1}, StepCase{0, +1, true, false, 2},
                    StepCase{0, +1, true, true, 3}, StepCase{3, -1, true, true, 0},
                    StepCase{3, -1, false, true, 1}, StepCase{0, -1, false, false, 0},
                    StepCase{5, +1, false, false, 5}, StepCase{4, +1, false, false, 5}));

// Back is expected only from pages where going back is allowed; it stays off on the welcome,
// progress and result pages. On the agreement page, Next follows the acceptance flag.
TEST(WizardButtons, EnablingFollowsPageAndAgreement) {
    EXPECT_FALSE(backEnabled(kWelcomePage));
    EXPECT_TRUE(backEnabled(kReadyPage));
    EXPECT_FALSE(backEnabled(kProgressPage));
    EXPECT_FALSE(backEnabled(kResultPage));
    EXPECT_FALSE(nextEnabled(kAgreementPage, false));
    EXPECT_TRUE(nextEnabled(kAgreementPage, true));
    EXPECT_FALSE(nextEnabled(kProgressPage, true));
    EXPECT_TRUE(nextEnabled(kFolderPage, false));
}

// The proposal comes from the package's default folder, the program-files flag and the Windows
// folder, if that could be read.
struct ProposalCase {
    const char16_t* defaultDirectory;
    bool underProgramFiles;
    const char16_t* windows;  // nullptr: not readable
    const char16_t* proposed;
};

class FolderProposal : public testing::TestWithParam<ProposalCase> {};

// Builds an optional Windows folder, which is null when unreadable, and compares the proposal with
// the expected text.
TEST_P(FolderProposal, FollowsTheWindowsRules) {
    const ProposalCase c = GetParam();
    const auto windows = c.windows ? std::optional(QString::fromUtf16(c.windows)) : std::nullopt;
    EXPECT_EQ(
        proposeWindowsFolder(QString::fromUtf16(c.defaultDirectory), c.underProgramFiles, windows),
        QString::fromUtf16(c.proposed));
}

// A bare name with the flag set goes under Program Files on the Windows folder's drive. Without
// the flag, or with no readable Windows folder, it goes to c:\. A leading backslash is not
// doubled, and a name already carrying a drive is kept as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderProposal,
    testing::Values(ProposalCase{u"条码", true, u"D:\\WINDOWS", u"D:\\Program Files\\条码"},
                    ProposalCase{u"条码", false, u"D:\\WINDOWS", u"c:\\条码"},
                    ProposalCase{u"条码", true, nullptr, u"c:\\条码"},
                    ProposalCase{u"\\条码", true, u"D:\\WINDOWS", u"c:\\条码"},
                    ProposalCase{u"e:\\条码", true, u"D:\\WINDOWS", u"e:\\条码"}));

}  // namespace
}  // namespace inst
