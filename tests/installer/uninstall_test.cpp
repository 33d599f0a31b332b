/*
 * Tests reading an uninstall list from an installed folder and carrying it out against a fake
 * platform. Each test builds files under a temporary root, then writes app/uninstall.ini with CRLF
 * line ends. readUninstallPlan turns that list into a plan, or into nothing when no list exists.
 * uninstall removes what the plan names and reports the folders it had to keep.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_platform.h"
#include "installer/install/ini_file.h"
#include "installer/uninstall/uninstall_plan.h"

namespace inst {
namespace {

class UninstallTest : public testing::Test {
protected:
    // Creates the parent folders, then an empty file, and returns the file's full path under the
    // temporary root.
    QString make(const QString& name) {
        const QString path = root.path() + u'/' + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    // Creates the folder and any missing parents, then returns its full path.
    QString folder(const QString& name) {
        QDir().mkpath(root.path() + u'/' + name);
        return root.path() + u'/' + name;
    }
    // The list is always written as app/uninstall.ini, so folder("app") must be called first for
    // the open to succeed.
    void writeIni(const QString& text) {
        QFile f(root.path() + u"/app/uninstall.ini"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    QTemporaryDir root;
    // Members are built in declaration order, so root already exists when its path is handed to
    // the fake platform.
    test::FakePlatform platform{root.path()};
};

TEST_F(UninstallTest, RemovesExactlyTheListAndOnlyEmptyFolders) {
    const QString app = folder(u"app"_qs);
    const QString r = root.path();
    make(u"app/main"_qs);
    make(u"app/data/data.edb"_qs);
    make(u"app/data/user-added.edb"_qs);
    make(u"menu/p/p.desktop"_qs);
    make(u"outside.txt"_qs);
    make(u"desk/p.desktop"_qs);
    make(u"menu/reg.desktop"_qs);
    // Entry 8 is a relative path and entry 5 is the list itself. [Info] names the title, install
    // folder and desktop link. [setup] lists one more menu file, and [unreg] holds a registry key
    // ending in \p.
    writeIni(u"[uninstall]\r\n1="_qs + r + u"/menu/p/p.desktop\r\n2="_qs + r + u"/menu/p\r\n3="_qs +
             app + u"/main\r\n4="_qs + app + u"/data/data.edb\r\n5="_qs + app +
             u"/uninstall.ini\r\n6="_qs + app + u"/data\r\n7="_qs + app +
             u"\r\n8=relative.txt\r\n[Info]\r\ntitle=p\r\nInstallDir="_qs + app +
             u"\r\nLinkFileName="_qs + r + u"/desk/p.desktop\r\n[setup]\r\n1="_qs + r +
             u"/menu/reg.desktop\r\n[unreg]\r\n1=SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
             u"Uninstall\\p\r\n"_qs);
    const auto plan = readUninstallPlan(app);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->productName, u"p"_qs);
    // Both the title and the last part of the [unreg] key are p here.
    EXPECT_EQ(plan->uninstallEntry, u"p"_qs);
    const UninstallResult result = uninstall(*plan, platform);
    EXPECT_FALSE(QFileInfo::exists(r + u"/menu/p"_qs));
    EXPECT_FALSE(QFileInfo::exists(app + u"/main"_qs));
    EXPECT_FALSE(QFileInfo::exists(r + u"/desk/p.desktop"_qs));
    EXPECT_FALSE(QFileInfo::exists(r + u"/menu/reg.desktop"_qs));
    // The user's own file keeps its folders.
    EXPECT_TRUE(QFileInfo::exists(app + u"/data/user-added.edb"_qs));
    // user-added.edb is not on the list, so app/data is not empty and stays, and so does app above
    // it. The innermost folder is reported first.
    EXPECT_EQ(result.kept, (QStringList{app + u"/data"_qs, app}));
    EXPECT_TRUE(QFileInfo::exists(r + u"/outside.txt"_qs));
    EXPECT_TRUE(QFileInfo::exists(r + u"/menu"_qs));
    // The fake platform records each entry it is asked to remove. Exactly one is expected, the p
    // from [unreg].
    EXPECT_EQ(platform.removedEntries, QStringList{u"p"_qs});
}

// setup.ini inside the folder adds its own [uninstall] list. Its keys are out of order, and one
// entry lies outside app.
TEST_F(UninstallTest, ProgramOwnListCountsOnlyInsideTheFolder) {
    const QString app = folder(u"app"_qs);
    make(u"app/data/admin.edb"_qs);
    make(u"elsewhere.edb"_qs);
    QFile setup(app + u"/setup.ini"_qs);
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
    setup.write((u"[uninstall]\r\n16="_qs + app + u"/data/admin.edb\r\n20="_qs + app +
                 u"/data\r\n17="_qs + root.path() + u"/elsewhere.edb\r\n"_qs)
                    .toUtf8());
    setup.close();
    writeIni(u"[uninstall]\r\n1="_qs + app + u"/uninstall.ini\r\n2="_qs + app + u"\r\n"_qs);
    const auto plan = readUninstallPlan(app);
    ASSERT_TRUE(plan);
    const UninstallResult result = uninstall(*plan, platform);
    // admin.edb and data come from setup.ini and the rest from uninstall.ini, so app empties
    // completely and is removed.
    EXPECT_FALSE(QFileInfo::exists(app));
    EXPECT_TRUE(QFileInfo::exists(root.path() + u"/elsewhere.edb"_qs));
    EXPECT_TRUE(result.kept.isEmpty());
}

// A folder without uninstall.ini gives no plan at all.
TEST_F(UninstallTest, MissingListIsNoPlan) { EXPECT_FALSE(readUninstallPlan(folder(u"app"_qs))); }

}  // namespace
}  // namespace inst
