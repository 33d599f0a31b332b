// codemaker packaged from its run folder, installed through the wizard into a temporary home,
// started from there, and uninstalled by the installed uninstaller.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "installer/install/setup_library.h"
#include "installer/package/package_loader.h"
#include "installer/platform/linux_platform.h"
#include "installer/wizard/wizard_navigation.h"
#include "installer/wizard/wizard_window.h"
#include "scripted_dialogs.h"

namespace inst {
namespace {

// Fixed when the test is compiled; the package is expected in the parent of this folder.
const QString kRunFolder = QString::fromUtf8(CODEMAKER_RUN_FOLDER);

// The user's folders point into a temporary home while a test runs.
class TemporaryHome {
public:
    // Saves each variable before overwriting it, in the order of kNames, so the destructor can
    // restore them by index.
    TemporaryHome() {
        for (const char* name : kNames) {
            saved_.push_back(qgetenv(name));
        }
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + u"/.local/share"_qs).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + u"/.config"_qs).toUtf8());
        // The runtime folder is created owner-only, as the XDG base directory rules require.
        QDir(home_.path()).mkpath(u"run"_qs);
        QFile::setPermissions(home_.path() + u"/run"_qs,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (home_.path() + u"/run"_qs).toUtf8());
    }
    // Runs before home_ is deleted. A variable saved as null is unset again, and the others get
    // their old values back.
    ~TemporaryHome() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i].isNull()) {
                qunsetenv(kNames[i]);
            } else {
                qputenv(kNames[i], saved_[i]);
            }
        }
    }
    QString path() const { return home_.path(); }

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                             "XDG_RUNTIME_DIR"};
    QTemporaryDir home_;
    std::vector<QByteArray> saved_;
};

// Lists every file below the folder, hidden and system ones included, so no leftover escapes the
// emptiness checks.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    return files;
}

TEST(CodemakerRoundTrip, InstallsStartsAndUninstallsEverything) {
    const QString package = kRunFolder + u"/../codemaker.pkg"_qs;
    ASSERT_TRUE(QFile::exists(package)) << "build the codemaker-package target";
    const QString startFolder = QDir::currentPath();
    TemporaryHome home;
    QDir(home.path()).mkpath(u"Desktop"_qs);
    const QString copy = home.path() + u"/codemaker.pkg"_qs;
    // The package is copied into the temporary home, so the test can check at the end that
    // uninstalling leaves this user file in place.
    ASSERT_TRUE(QFile::copy(package, copy));

    const PackageLoad load = loadPackage({copy});
    ASSERT_TRUE(load.package) << load.error.toStdString();
    LinuxFolders folders = LinuxFolders::fromEnvironment();
    // Under the home folder even when the tests run as root.
    folders.root = false;
    folders.folderOpener.clear();
    LinuxPlatform platform(folders);
    LoadedSetupLibrary setup(kRunFolder);
    // The setup library comes from the run folder and must load before the wizard is built.
    ASSERT_TRUE(setup.loaded());
    test::ScriptedDialogs dialogs;
    {
        // The wizard lives in its own scope, so it is destroyed before the installed files are
        // checked.
        WizardWindow wizard(*load.package, {platform, setup, dialogs, {home.path(), kRunFolder}},
                            true);
        wizard.show();
        auto* next = wizard.findChild<QPushButton*>(u"下一步按钮"_qs);
        // The first click must reach the folder page, which proposes the Program Files mapping
        // under the temporary home.
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_EQ(wizard.currentPage(), kFolderPage);
        EXPECT_EQ(wizard.findChild<QLineEdit*>(u"目录编辑框"_qs)->text(),
                  home.path() + u"/.local/opt/codemaker"_qs);
        // Two more clicks run the install and reach the result page; cancel there closes the
        // wizard.
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_EQ(wizard.currentPage(), kResultPage);
        QTest::mouseClick(wizard.findChild<QPushButton*>(u"取消按钮"_qs), Qt::LeftButton);
        EXPECT_FALSE(wizard.isVisible());
    }
    // Puts the current folder back to where the test began, whatever the wizard changed it to.
    QDir::setCurrent(startFolder);
    // An empty message list means the install showed no dialog.
    EXPECT_TRUE(dialogs.messages.empty());

    const QString installed = home.path() + u"/.local/opt/codemaker"_qs;
    const QString apps = home.path() + u"/.local/share/applications"_qs;
    // The install must have made each of these: program, font, data, uninstaller and its record,
    // the menu entries, the uninstall entry, the desktop shortcut and the user font copy.
    for (const QString& made :
         {installed + u"/codemaker"_qs, installed + u"/Ocrb10n.ttf"_qs,
          installed + u"/data/data.edb"_qs, installed + u"/uninstall"_qs,
          installed + u"/uninstall.ini"_qs, apps + u"/codemaker/codemaker.desktop"_qs,
          apps + u"/codemaker/条码帮助.desktop"_qs, apps + u"/codemaker/卸载.desktop"_qs,
          apps + u"/codemaker 卸载.desktop"_qs, home.path() + u"/Desktop/codemaker.desktop"_qs,
          home.path() + u"/.local/share/fonts/Ocrb10n.ttf"_qs}) {
        EXPECT_TRUE(QFile::exists(made)) << made.toStdString();
    }

    // The installed codemaker starts from its folder and keeps running.
    QProcess codemaker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    codemaker.setProcessEnvironment(env);
    codemaker.setWorkingDirectory(home.path());
    codemaker.start(installed + u"/codemaker"_qs, {});
    ASSERT_TRUE(codemaker.waitForStarted());
    // Still running after 3 seconds counts as a good start; if it quit, its error output is shown.
    // It is then killed and waited for, so no process outlives the test.
    EXPECT_FALSE(codemaker.waitForFinished(3000)) << codemaker.readAllStandardError().toStdString();
    codemaker.kill();
    codemaker.waitForFinished();

    QProcess uninstaller;
    uninstaller.setProcessEnvironment(env);
    uninstaller.start(installed + u"/uninstall"_qs, {u"--yes"_qs});
    ASSERT_TRUE(uninstaller.waitForFinished(60000));
    // The uninstaller gets up to a minute and must exit with code 0.
    EXPECT_EQ(uninstaller.exitCode(), 0) << uninstaller.readAllStandardError().toStdString();

    // The install folder must be gone, and no file may remain under applications, Desktop or
    // fonts.
    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_EQ(filesBelow(apps), QStringList());
    EXPECT_EQ(filesBelow(home.path() + u"/Desktop"_qs), QStringList());
    EXPECT_EQ(filesBelow(home.path() + u"/.local/share/fonts"_qs), QStringList());
    QSettings record(folders.settingsFile, QSettings::IniFormat);
    // Passes if the record has no Uninstall group at all, or if this entry's value is gone.
    EXPECT_TRUE(record.childGroups().filter(u"Uninstall"_qs).isEmpty() ||
                record.value(u"Uninstall/codemaker/UninstallString"_qs).isNull());
    // The package given on the command line is the user's own file and stays.
    EXPECT_TRUE(QFile::exists(copy));
}

}  // namespace
}  // namespace inst
