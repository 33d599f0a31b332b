/*
 * Exercises the Linux platform layer, which turns Windows-style install requests into paths under
 * the home folder or /opt, freedesktop entry files and an INI record. Every test builds a
 * LinuxFolders that points into a fresh temporary home. Files written by createShortcut,
 * registerFileKind, registerUninstall and installFont can then be read back by path, and the
 * platform's settings are checked through QSettings on the same INI file. A file kind must be
 * registered before a context command can be added for it, and an uninstall entry is removed by
 * the same name it was recorded under.
 */
#include "installer/platform/linux_platform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "installer/install/install_folder.h"
#include "installer/platform/desktop_entry.h"
#include "package_fixtures.h"

namespace inst {
namespace {

class LinuxPlatformTest : public testing::Test {
protected:
    // The fields in order are home, data folder, desktop, settings file and whether to act as
    // root. All of them live under the temporary home, so a test never touches the real user's
    // folders.
    LinuxFolders folders(bool root) const {
        return {home.path(), home.path() + u"/.local/share"_qs, home.path() + u"/Desktop"_qs,
                home.path() + u"/.config/codemaker/installer.ini"_qs, root};
    }
    QString read(const QString& path) const {
        QFile f(path);
        // Returns an empty string when the file cannot be opened, so a missing file fails the
        // contains checks instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir home;
};

struct MapCase {
    const char16_t* windows;
    bool root;
    const char16_t* local;  // "~" is the home folder
};

class LocalFolder : public LinuxPlatformTest, public testing::WithParamInterface<MapCase> {};

TEST_P(LocalFolder, WindowsFoldersLandUnderHomeOrOpt) {
    const LinuxPlatform platform(folders(GetParam().root));
    QString expected = QString::fromUtf16(GetParam().local);
    expected.replace(u"~"_qs, home.path());
    EXPECT_EQ(platform.localFolder(QString::fromUtf16(GetParam().windows)), expected);
}

// Program Files, in any letter case, maps to .local/opt under home, or to /opt when root. Other
// drive paths drop the drive and land under home, and a bare drive is home itself. A Unix path is
// kept, and a relative path is placed under home with its backslashes turned into slashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalFolder,
    testing::Values(MapCase{u"C:\\Program Files\\条码", false, u"~/.local/opt/条码"},
                    MapCase{u"C:\\Program Files\\条码", true, u"/opt/条码"},
                    MapCase{u"c:\\program files", false, u"~/.local/opt"},
                    MapCase{u"c:\\条码", false, u"~/条码"}, MapCase{u"c:\\", false, u"~"},
                    MapCase{u"/srv/条码", false, u"/srv/条码"},
                    MapCase{u"条码\\程序", false, u"~/条码/程序"}));

TEST_F(LinuxPlatformTest, ProposalOfARelativeFolderUnderProgramFiles) {
    const LinuxPlatform platform(folders(false));
    PackageHeader h = test::samplePackage().header;
    // The sample's default folder goes under the mapped Program Files. With underProgramFiles off,
    // it goes straight under home.
    EXPECT_EQ(proposeInstallFolder(h, platform), home.path() + u"/.local/opt/条码大师"_qs);
    h.underProgramFiles = false;
    EXPECT_EQ(proposeInstallFolder(h, platform), home.path() + u"/条码大师"_qs);
}

TEST_F(LinuxPlatformTest, ShortcutIsADesktopEntryWithAQuotedProgram) {
    LinuxPlatform platform(folders(false));
    const QString program = home.path() + u"/my app/run \"it\".sh"_qs;
    QFile exe(program);
    QDir().mkpath(home.path() + u"/my app"_qs);
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    // The program is made owner-executable before the shortcut is made, and this case expects an
    // Application entry. The document test below points at a path that is not executable and
    // expects a Link.
    exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    exe.close();
    const QString at = home.path() + u"/条码.lnk"_qs;
    ASSERT_TRUE(platform.createShortcut(at, program));
    // The .lnk suffix is replaced by .desktop in the same folder.
    EXPECT_EQ(platform.shortcutFile(at), home.path() + u"/条码.desktop"_qs);
    const QString text = read(home.path() + u"/条码.desktop"_qs);
    EXPECT_TRUE(text.startsWith(u"[Desktop Entry]\nType=Application\nName=条码\n"_qs));
    // Each quote in the path reaches the file as two backslashes and a quote. It is escaped once
    // inside the quoted argument and again for the key's string value, as the desktop entry format
    // asks.
    EXPECT_TRUE(
        text.contains(u"Exec=\""_qs + home.path() + u"/my app/run \\\\\"it\\\\\".sh\"\n"_qs))
        << text.toStdString();
}

TEST_F(LinuxPlatformTest, DocumentShortcutIsALink) {
    LinuxPlatform platform(folders(false));
    ASSERT_TRUE(platform.createShortcut(home.path() + u"/help"_qs, u"/srv/help.chm"_qs));
    EXPECT_TRUE(read(home.path() + u"/help.desktop"_qs).contains(u"Type=Link\n"_qs));
    EXPECT_TRUE(read(home.path() + u"/help.desktop"_qs).contains(u"URL=file:///srv/help.chm\n"_qs));
}

TEST_F(LinuxPlatformTest, FileKindAndContextCommandQuoteProgramAndArgument) {
    LinuxPlatform platform(folders(false));
    // The fields are extension, program, icon, kind name and description. The space in the kind
    // name becomes a dash in both file names, and the MIME type is application/x- followed by that
    // name.
    const QStringList made = platform.registerFileKind(
        {u"qen"_qs, u"/opt/l v/label vexel.exe"_qs, u"/opt/l v/ico/newfile.ico"_qs,
         u"label vexel.createfile"_qs, u"label vexel files"_qs});
    const QString share = home.path() + u"/.local/share"_qs;
    EXPECT_EQ(made, (QStringList{share + u"/mime/packages/label-vexel.createfile.xml"_qs,
                                 share + u"/applications/label-vexel.createfile.desktop"_qs}));
    EXPECT_TRUE(read(made[0]).contains(u"<glob pattern=\"*.qen\"/>"_qs));
    const QString entry = read(made[1]);
    EXPECT_TRUE(entry.contains(u"Exec=\"/opt/l v/label vexel.exe\" %f\n"_qs))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(u"MimeType=application/x-label-vexel.createfile;\n"_qs));

    const QStringList command = platform.addContextCommand(u"qen"_qs, u"Label Vexel 快捷打印"_qs,
                                                           u"/opt/l v/Labelvexel_com.exe"_qs);
    ASSERT_EQ(command.size(), 1);
    EXPECT_TRUE(read(command[0]).contains(u"Exec=\"/opt/l v/Labelvexel_com.exe\" %f\n"_qs));
    // Besides the entry files, the platform records Windows-style commands under FileKinds in its
    // INI file, with the program and %1 each in quotes.
    QSettings settings(folders(false).settingsFile, QSettings::IniFormat);
    EXPECT_EQ(settings.value(u"FileKinds/label vexel.createfile/Command"_qs).toString(),
              u"\"/opt/l v/label vexel.exe\" \"%1\""_qs);
    EXPECT_EQ(settings.value(u"FileKinds/label vexel.createfile/Shell/Label Vexel 快捷打印"_qs)
                  .toString(),
              u"\"/opt/l v/Labelvexel_com.exe\" \"%1\""_qs);
}

TEST_F(LinuxPlatformTest, ContextCommandNeedsTheFileKind) {
    LinuxPlatform platform(folders(false));
    // With no kind registered for the extension, nothing is written and the returned list is
    // empty.
    EXPECT_TRUE(platform.addContextCommand(u"qen"_qs, u"x"_qs, u"/opt/x"_qs).isEmpty());
}

TEST_F(LinuxPlatformTest, UninstallEntryIsRecordedAndRemoved) {
    LinuxPlatform platform(folders(false));
    platform.registerUninstall(u"条码"_qs, u"/opt/条码/main,-0"_qs, u"/opt/条码/uninstall"_qs);
    const QString entry = platform.uninstallEntryFile(u"条码"_qs);
    EXPECT_TRUE(read(entry).contains(u"Exec=\"/opt/条码/uninstall\"\n"_qs));
    {
        QSettings settings(folders(false).settingsFile, QSettings::IniFormat);
        EXPECT_EQ(settings.value(u"Uninstall/条码/UninstallString"_qs).toString(),
                  u"/opt/条码/uninstall"_qs);
    }
    platform.removeUninstallEntry(u"条码"_qs);
    EXPECT_FALSE(QFile::exists(entry));
    QSettings settings(folders(false).settingsFile, QSettings::IniFormat);
    EXPECT_FALSE(settings.contains(u"Uninstall/条码/UninstallString"_qs));
}

TEST_F(LinuxPlatformTest, FontIsCopiedOnceIntoTheUserFonts) {
    LinuxPlatform platform(folders(false));
    const QString font = home.path() + u"/Ocrb10n.ttf"_qs;
    QFile f(font);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("font");
    f.close();
    EXPECT_EQ(platform.installFont(font), home.path() + u"/.local/share/fonts/Ocrb10n.ttf"_qs);
    // The second call returns an empty string because the copy made by the first call is already
    // in the user fonts.
    EXPECT_EQ(platform.installFont(font), QString());
}

TEST(DesktopEntry, ExecArgumentEscapesWhatTheFormatReserves) {
    // Wraps the path in quotes, puts a backslash before $, ` and ", and doubles %, which the Exec
    // key reserves for field codes.
    EXPECT_EQ(execArgument(u"/a b/$x`y\"z%"_qs), u"\"/a b/\\$x\\`y\\\"z%%\""_qs);
}

}  // namespace
}  // namespace inst
