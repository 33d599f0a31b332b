/*
 * Tests Installation end to end against FakePlatform and FakeSetup under a temporary root. A test
 * writes a package built by the fixtures, constructs an Installation with the working and
 * installer folders, and runs it. Hooks record progress and can ask to quit after a set number of
 * polls. Tests then inspect files on disk, the uninstall.ini written into the install folder, and
 * the fakes' recorded calls. finish() runs the finishing actions as a separate step after run().
 * Damaged or escaping packages must fail before anything is written.
 */
#include "installer/install/installation.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "fake_platform.h"
#include "installer/install/ini_file.h"
#include "installer/install/install_folder.h"
#include "installer/package/installer_texts.h"
#include "package_fixtures.h"

namespace inst {
namespace {

// A temporary root holding the package, the working folder with an uninstaller, and the
// folders the installation writes to.
class InstallationTest : public testing::Test {
protected:
    // The working folder's uninstall.exe has known bytes, so a test can tell which uninstaller was
    // copied. programs is created here, so it is the existing parent of the start-menu group, and
    // written() leaves it out.
    void SetUp() override {
        QDir(root.path()).mkpath(u"work"_qs);
        QFile uninstaller(work() + u"/uninstall.exe"_qs);
        ASSERT_TRUE(uninstaller.open(QIODevice::WriteOnly));
        uninstaller.write("our uninstaller");
        QDir(root.path()).mkpath(u"programs"_qs);
    }
    // The finishing actions change the working folder.
    void TearDown() override { QDir::setCurrent(startFolder); }

    QString work() const { return root.path() + u"/work"_qs; }
    // Ends with '/' like FakePlatform::programsFolder; written() chops that slash to compare the
    // folder itself.
    QString programs() const { return root.path() + u"/programs/"_qs; }

    // Rewrites the package on each call. An empty installerFolder means the installer folder is
    // the working folder.
    InstallOutcome install(const PackageContents& contents, const QString& folder) {
        loaded = test::writePackageFile(root.path() + u"/p.pkg"_qs, contents);
        installation = std::make_unique<Installation>(
            loaded, platform, setup,
            InstallerFolders{work(), installerFolder.isEmpty() ? work() : installerFolder});
        InstallHooks hooks;
        hooks.progress = [this](const QString& path, int percent) {
            shownPaths.append(path);
            progress.push_back(percent);
        };
        // Counts down on each poll and asks to quit only when the count reaches zero. With quitAt
        // 0 it never quits; with 2, the first poll gives 1 (no quit) and the second gives 0
        // (quit).
        hooks.quitRequested = [this] { return quitAt > 0 && --quitAt == 0; };
        return installation->run(folder, hooks);
    }

    IniFile ini() const {
        // installDir() ends with a separator, so plain concatenation works. A missing file gives
        // an empty IniFile, on which contains() is false.
        return IniFile::load(installation->installDir() + u"uninstall.ini"_qs).value_or(IniFile());
    }

    QStringList removals() const {
        const IniFile i = ini();
        QStringList list;
        // Reads keys 1, 2, 3… of [uninstall] and stops at the first missing number, so a gap ends
        // the list.
        for (int n = 1; i.contains(u"uninstall"_qs, QString::number(n)); ++n) {
            list.append(i.value(u"uninstall"_qs, QString::number(n)));
        }
        return list;
    }

    // Every file and folder below the root except the package and the working folder.
    QStringList written() const {
        QStringList all;
        // Hidden entries are included, so nothing created anywhere under the root escapes the
        // check. Entries inside programs still count.
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (!p.startsWith(work()) && !p.endsWith(u"p.pkg"_qs) && p != programs().chopped(1)) {
                all.append(p);
            }
        }
        return all;
    }

    // Captured when the fixture is constructed, before any test changes the current folder, so
    // TearDown can restore it.
    QString startFolder = QDir::currentPath();
    QTemporaryDir root;
    // Declared after `root`, so the platform is built with a valid temporary path.
    test::FakePlatform platform{root.path()};
    test::FakeSetup setup;
    LoadedPackage loaded;
    // Kept after install() so tests can call installDir(), finish() and failure().
    std::unique_ptr<Installation> installation;
    QStringList shownPaths;
    std::vector<int> progress;
    int quitAt = 0;
    QString installerFolder;
};

TEST_F(InstallationTest, ProgressHalvesBetweenFilesAndTree) {
    ASSERT_EQ(install(test::samplePackage(), root.path() + u"/app"_qs), InstallOutcome::Installed);
    // The files fill the first half and the tree the second, with integer truncation. The first
    // tree step is 50 + 50/3, giving 66, and the next is 50 + 100/3, giving 83.
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 66, 83, 100}));
    EXPECT_EQ(shownPaths.first(), root.path() + u"/app/main.exe"_qs);
    EXPECT_EQ(installation->mainProgram(), root.path() + u"/app/main.exe"_qs);
}

TEST_F(InstallationTest, UninstallIniListsStartMenuThenFilesThenFolders) {
    const QString dir = root.path() + u"/new/app"_qs;
    ASSERT_EQ(install(test::samplePackage(), dir), InstallOutcome::Installed);
    const QString q = programs();
    const QString i = dir + u'/';
    // Start-menu shortcuts come first and the group folder is listed again after the uninstall
    // shortcut added to it. Copied files follow, then the uninstaller and the ini itself, then
    // created folders deepest first, up to /new, which did not exist before.
    EXPECT_EQ(removals(), (QStringList{
                              q + u"条码大师/条码大师.lnk"_qs,
                              q + u"条码大师/帮助.lnk"_qs,
                              q + u"条码大师"_qs,
                              q + u"条码大师/卸载.lnk"_qs,
                              q + u"条码大师"_qs,
                              i + u"main.exe"_qs,
                              i + u"help.chm"_qs,
                              i + u"data/data.edb"_qs,
                              i + u"readme.txt"_qs,
                              i + u"uninstall.exe"_qs,
                              i + u"uninstall.ini"_qs,
                              i + u"data"_qs,
                              dir,
                              root.path() + u"/new"_qs,
                          }));
    const IniFile file = ini();
    EXPECT_EQ(file.value(u"Info"_qs, u"title"_qs), u"条码大师"_qs);
    EXPECT_EQ(file.value(u"Info"_qs, u"InstallDir"_qs), dir);
    EXPECT_EQ(file.value(u"Info"_qs, u"LinkFileName"_qs),
              root.path() + u"/desktop/条码大师.lnk"_qs);
    EXPECT_EQ(file.value(u"unreg"_qs, u"1"_qs),
              u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\条码大师"_qs);
    EXPECT_EQ(platform.uninstallEntry,
              (QStringList{u"条码大师"_qs, i + u"main.exe,-0"_qs, i + u"uninstall.exe"_qs}));
    // The uninstall shortcut goes into the program group's folder, which the explorer shows.
    EXPECT_EQ(platform.shortcuts.back(),
              std::make_pair(q + u"条码大师/卸载"_qs, i + u"uninstall.exe"_qs));
    EXPECT_EQ(platform.openedFolders, QStringList{q + u"条码大师"_qs});
    QFile copied(i + u"uninstall.exe"_qs);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "our uninstaller");
    // The reg flags match the start_menu row of the ProductRegistration table.
    EXPECT_EQ(setup.regCalls, (std::vector<test::FakeSetup::RegCall>{{false, true, false}}));
}

TEST_F(InstallationTest, UninstallerBesideTheInstallerComesFirst) {
    // A different uninstaller beside the installer must be the one copied instead of the working
    // folder's.
    installerFolder = root.path() + u"/bin"_qs;
    QDir().mkpath(installerFolder);
    QFile ours(installerFolder + u"/uninstall.exe"_qs);
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write("beside the installer");
    ours.close();
    ASSERT_EQ(install(test::samplePackage(), root.path() + u"/app"_qs), InstallOutcome::Installed);
    QFile copied(root.path() + u"/app/uninstall.exe"_qs);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "beside the installer");
    // The copy it was made from stays.
    EXPECT_TRUE(QFile::exists(installerFolder + u"/uninstall.exe"_qs));
}

TEST_F(InstallationTest, ShortcutFirstPutsUninstallShortcutInProgramsFolder) {
    PackageContents p = test::samplePackage();
    // With a single shortcut and groupMainShortcut false, shortcuts go straight into the programs
    // folder. The uninstall shortcut follows it there, and that folder is the one opened.
    p.header.shortcuts = {{u"条码大师"_qs, u"main.exe"_qs, 1}};
    p.header.groupMainShortcut = false;
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    EXPECT_EQ(removals().mid(0, 2),
              (QStringList{programs() + u"条码大师.lnk"_qs, programs() + u"卸载.lnk"_qs}));
    EXPECT_EQ(platform.openedFolders, QStringList{programs()});
}

TEST_F(InstallationTest, UninstallFileEntryMakesItsOwnShortcutWithoutRegistration) {
    PackageContents p = test::samplePackage();
    // Without uninstall registration there is no [unreg] key and no platform entry. The padded
    // group entry still yields the uninstall shortcut inside the group.
    p.header.registerUninstall = false;
    p.header.groupMainShortcut = false;
    p.header.shortcuts.push_back({u"条码大师\\ 卸载文件 "_qs, {}, 1});
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    const QStringList list = removals();
    EXPECT_EQ(list.mid(0, 2),
              (QStringList{programs() + u"条码大师/卸载.lnk"_qs, programs() + u"条码大师"_qs}));
    EXPECT_FALSE(ini().contains(u"unreg"_qs, u"1"_qs));
    EXPECT_TRUE(platform.uninstallEntry.isEmpty());
    EXPECT_TRUE(QFile::exists(root.path() + u"/app/uninstall.exe"_qs));
}

TEST_F(InstallationTest, ExistingFolderOfThePathIsNeitherCreatedNorListed) {
    const QString existing = root.path() + u"/existing"_qs;
    QDir().mkpath(existing);
    // Only folders the run creates are listed, deepest first; the pre-existing parent is left out.
    ASSERT_EQ(install(test::samplePackage(), existing + u"/a/b"_qs), InstallOutcome::Installed);
    const QStringList list = removals();
    EXPECT_EQ(list.mid(list.size() - 2), (QStringList{existing + u"/a/b"_qs, existing + u"/a"_qs}));
    EXPECT_FALSE(list.contains(existing));
}

struct TypedCase {
    const char16_t* typed;
    const char16_t* folder;
};

class TypedFolder : public testing::TestWithParam<TypedCase> {};

// Blanks and one trailing separator of either kind are removed; a lone "\\" becomes empty.
TEST_P(TypedFolder, TrailingSeparatorAndBlanksAreDropped) {
    EXPECT_EQ(typedInstallFolder(QString::fromUtf16(GetParam().typed)),
              QString::fromUtf16(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedFolder,
                         testing::Values(TypedCase{u"c:\\app\\", u"c:\\app"},
                                         TypedCase{u"c:\\app", u"c:\\app"},
                                         TypedCase{u"  /opt/app/ ", u"/opt/app"},
                                         TypedCase{u"   ", u""}, TypedCase{u"\\", u""}));

TEST_F(InstallationTest, TrailingSeparatorInstallsTheSame) {
    const QString typed = root.path() + u"/app/"_qs;
    ASSERT_EQ(install(test::samplePackage(), typedInstallFolder(typed)), InstallOutcome::Installed);
    // installDir() adds its own trailing '/', while the ini stores InstallDir without it.
    EXPECT_EQ(installation->installDir(), root.path() + u"/app/"_qs);
    EXPECT_EQ(ini().value(u"Info"_qs, u"InstallDir"_qs), root.path() + u"/app"_qs);
}

TEST_F(InstallationTest, RegistrationTextIsCutBeforeItsHash) {
    PackageContents p = test::samplePackage();
    // The ini keeps only the text before the first '#', while regocx receives the full text. The
    // added entries end up under keys 3 and 4 here.
    p.files.push_back(FileEntry{kControlKind, u"grid.ocx"_qs, u"{ABC-123}#1.0#0"_qs, 2, "ok"});
    p.files.push_back(FileEntry{kControlKind, u"plain.ocx"_qs, u"{DEF}"_qs, 2, "ok"});
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    EXPECT_EQ(ini().value(u"ocx"_qs, u"3"_qs), u"{ABC-123}"_qs);
    EXPECT_EQ(ini().value(u"ocx"_qs, u"4"_qs), u"{DEF}"_qs);
    EXPECT_EQ(setup.controls.first(), root.path() + u"/app/grid.ocx|{ABC-123}#1.0#0"_qs);
}

TEST_F(InstallationTest, ControlNotRegisteredIsNotListed) {
    // When regocx returns false, the control gets no [ocx] key.
    setup.registersControls = false;
    PackageContents p = test::samplePackage();
    p.files.push_back(FileEntry{kControlKind, u"grid.ocx"_qs, u"{ABC}"_qs, 2, "ok"});
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    EXPECT_TRUE(ini().keys(u"ocx"_qs).isEmpty());
}

struct RegCase {
    const char* what;
    qint32 version;
    bool emptyShortcuts;
    bool programGroup;
    bool groupMain;
    test::FakeSetup::RegCall call;
    bool startMenuMade;
};

class ProductRegistration : public InstallationTest, public testing::WithParamInterface<RegCase> {};

// Versions below 3 always get an empty shortcut list. Per the table, reg is asked to make the
// start menu when version 2 is used, or when the list is empty and a group's main shortcut is
// wanted. Uninstall registration goes to reg in every row except start_menu, where the
// installation builds the start menu itself.
TEST_P(ProductRegistration, FlagsFollowVersionAndShortcutList) {
    PackageContents p = test::samplePackage();
    p.header.version = GetParam().version;
    p.header.programGroup = GetParam().programGroup;
    p.header.groupMainShortcut = GetParam().groupMain;
    if (GetParam().emptyShortcuts || p.header.version < 3) {
        p.header.shortcuts.clear();
    }
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    EXPECT_EQ(setup.regCalls, std::vector{GetParam().call});
    EXPECT_EQ(!platform.shortcuts.empty(), GetParam().startMenuMade);
    EXPECT_EQ(ini().contains(u"Info"_qs, u"title"_qs), GetParam().startMenuMade);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductRegistration,
    testing::Values(
        RegCase{"version2", 2, false, true, false, {true, true, true}, false},
        RegCase{"empty_list_group", 4, true, true, true, {true, true, true}, false},
        RegCase{"empty_list_no_group_main", 4, true, true, false, {false, true, true}, false},
        RegCase{"no_program_group", 4, false, false, true, {false, true, true}, false},
        RegCase{"start_menu", 4, false, true, true, {false, true, false}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(InstallationTest, ProductUninstallerTakesTheNameAtTheEnd) {
    PackageContents p = test::samplePackage();
    p.files.push_back(test::plainFile(u"labelvexelUN.exe"_qs, "product uninstaller"));
    // After finish(), the packaged product uninstaller takes the name uninstall.exe and the
    // working-folder copy moves aside to uninstall_a.exe. The ini lists both final names but not
    // the packaged name.
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    installation->finish();
    const QString i = root.path() + u"/app/"_qs;
    QFile named(i + u"uninstall.exe"_qs);
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_EQ(named.readAll(), "product uninstaller");
    QFile aside(i + u"uninstall_a.exe"_qs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "our uninstaller");
    EXPECT_EQ(platform.uninstallEntry.last(), i + u"uninstall.exe"_qs);
    const QStringList list = removals();
    EXPECT_TRUE(list.contains(i + u"uninstall_a.exe"_qs));
    EXPECT_FALSE(list.contains(i + u"labelvexelUN.exe"_qs));
    EXPECT_TRUE(list.contains(i + u"uninstall.exe"_qs));
}

TEST_F(InstallationTest, FinishingActionsServeOnlyInstalledPrograms) {
    PackageContents p = test::samplePackage();
    p.files.push_back(test::plainFile(u"Labelvexel_com.exe"_qs, "com"));
    p.files.push_back(test::plainFile(u"Ocrb10n.ttf"_qs, "font"));
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    // finish() registers one file kind and one context command, both pointing at the installed
    // program, installs the installed font, and changes the current folder to the install folder,
    // which TearDown restores.
    installation->finish();
    const QString i = root.path() + u"/app/"_qs;
    ASSERT_EQ(platform.fileKinds.size(), 1u);
    EXPECT_EQ(platform.fileKinds[0].extension, u"qor"_qs);
    EXPECT_EQ(platform.fileKinds[0].program, i + u"Labelvexel_com.exe"_qs);
    EXPECT_EQ(platform.fileKinds[0].icon, i + u"ico/print.ico"_qs);
    EXPECT_EQ(platform.fonts, QStringList{i + u"Ocrb10n.ttf"_qs});
    EXPECT_EQ(platform.contextCommands, QStringList{u"qen "_qs + i + u"Labelvexel_com.exe"_qs});
    EXPECT_EQ(QDir::currentPath() + u'/', i);
}

TEST_F(InstallationTest, QuitDuringCopyKeepsWhatWasCopiedAndWritesNoList) {
    // The second poll asks to quit: main.exe is already copied and stays, help.chm is not copied,
    // and no uninstall.ini is written.
    quitAt = 2;
    ASSERT_EQ(install(test::samplePackage(), root.path() + u"/app"_qs), InstallOutcome::Quit);
    EXPECT_TRUE(QFile::exists(root.path() + u"/app/main.exe"_qs));
    EXPECT_FALSE(QFile::exists(root.path() + u"/app/help.chm"_qs));
    EXPECT_FALSE(QFile::exists(root.path() + u"/app/uninstall.ini"_qs));
}

TEST_F(InstallationTest, FileThatCannotBeCreatedEndsWithItsName) {
    // A folder already at help.chm's path makes creating that file fail; the failure text names
    // the full path, and no ini is written.
    QDir().mkpath(root.path() + u"/app/help.chm/inside"_qs);
    ASSERT_EQ(install(test::samplePackage(), root.path() + u"/app"_qs), InstallOutcome::Failed);
    EXPECT_EQ(installation->failure(), u"创建文件“"_qs + root.path() + u"/app/help.chm”失败!"_qs);
    EXPECT_FALSE(QFile::exists(root.path() + u"/app/uninstall.ini"_qs));
}

TEST_F(InstallationTest, CopiedFileComesFromTheWorkingFolder) {
    QFile extra(work() + u"/extra.dat"_qs);
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("beside the package");
    extra.close();
    PackageContents p = test::samplePackage();
    // An entry with size -1 and no data is taken from the working folder's file of the same name.
    p.files.push_back(FileEntry{0, u"extra.dat"_qs, {}, -1, {}});
    ASSERT_EQ(install(p, root.path() + u"/app"_qs), InstallOutcome::Installed);
    QFile copied(root.path() + u"/app/extra.dat"_qs);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "beside the package");
}

struct Hostile {
    const char* what;
    std::function<QByteArray(const PackageContents&)> bytes;
};

class HostilePackage : public InstallationTest, public testing::WithParamInterface<Hostile> {};

// Nothing may be written anywhere: not the install folder, not a file outside it.
TEST_P(HostilePackage, IsRefusedBeforeAnythingIsWritten) {
    const PackageContents p = test::samplePackage();
    // The explicit bytes replace what `p` would serialize, so the parsed header and the data on
    // disk can disagree.
    loaded = test::writePackageFile(root.path() + u"/p.pkg"_qs, p, GetParam().bytes(p));
    installation =
        std::make_unique<Installation>(loaded, platform, setup, InstallerFolders{work(), work()});
    // Progress is ignored and quitting is never requested, so only the package itself can stop the
    // run.
    InstallHooks hooks{[](const QString&, int) {}, [] { return false; }};
    EXPECT_EQ(installation->run(root.path() + u"/target/app"_qs, hooks), InstallOutcome::Failed);
    EXPECT_EQ(installation->failure(), QString::fromUtf16(texts::kPackageUnreadable));
    // An empty list shows that not even the target folder was created.
    EXPECT_EQ(written(), QStringList());
    EXPECT_TRUE(setup.regCalls.empty());
}

// Takes the contents by value and returns a copy with one extra plain file.
PackageContents withFile(PackageContents p, const QString& name) {
    p.files.push_back(test::plainFile(name, "evil"));
    return p;
}

// Cases: file names climbing out with backslashes, an absolute path, a tree entry climbing out, a
// package cut two bytes short, a size near the 32-bit limit for the second file, and random bytes
// after a valid header.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePackage,
    testing::Values(Hostile{"zip_slip",
                            [](const PackageContents& p) {
                                return writePackage(withFile(p, u"..\\..\\..\\evil.sh"_qs));
                            }},
                    Hostile{"absolute",
                            [](const PackageContents& p) {
                                return writePackage(withFile(p, u"/tmp/evil"_qs));
                            }},
                    Hostile{"tree_slip",
                            [](PackageContents p) {
                                p.tree.push_back(test::treeFile(1, u"..\\..\\evil"_qs, "x"));
                                return writePackage(p);
                            }},
                    Hostile{"truncated",
                            [](const PackageContents& p) { return writePackage(p).chopped(2); }},
                    Hostile{"huge_size",
                            [](PackageContents p) {
                                p.files[1].size = 0x7FFFFFF0;
                                return writePackage(p);
                            }},
                    Hostile{"random_payload",
                            [](const PackageContents& p) {
                                QByteArray bytes = writePackageHeader(p.header);
                                // A xorshift step with shifts 13, 17 and 5 from a fixed start
                                // gives the same 4096 bytes on every run; char(x) keeps only the
                                // low byte.
                                quint32 x = 2463534242u;
                                for (int i = 0; i < 4096; ++i) {
                                    x ^= x << 13;
                                    x ^= x >> 17;
                                    x ^= x << 5;
                                    bytes.append(char(x));
                                }
                                return bytes;
                            }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace inst
