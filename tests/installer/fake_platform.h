/*
 * Provides test doubles for the installer's platform port and setup library. Each override stores
 * its arguments in a public member and returns an empty or test-set result, so a test runs an
 * Installation and then asserts on those members. Folder queries resolve under the root given at
 * construction. createShortcut also creates the shortcut file on disk, so installed shortcuts show
 * up as real files.
 */
#pragma once
// A platform port and setup library for tests: folders under a temporary root, shortcuts named
// as on Windows (".lnk"), every call recorded.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "installer/install/installer_platform.h"
#include "installer/install/setup_library.h"

namespace inst::test {

class FakePlatform final : public InstallerPlatform {
public:
    // `root` is expected to be a temporary directory. programsFolder ends with '/' and
    // desktopFolder does not, and tests build shortcut paths by plain concatenation on them.
    explicit FakePlatform(const QString& root) : root_(root) {}

    // Returns the public `windows` member, so a test can set it to nullopt to report no Windows
    // folder.
    std::optional<QString> windowsFolder() const override { return windows; }
    QString localFolder(const QString& folder) const override { return folder; }
    QString programsFolder() const override { return root_ + u"/programs/"_qs; }
    QString desktopFolder() const override { return root_ + u"/desktop"_qs; }
    // Appends ".lnk" unless the path already ends with it in any case: "g/卸载" becomes "g/卸载.lnk",
    // while "x.LNK" is unchanged.
    QString shortcutFile(const QString& path) const override {
        return path.endsWith(u".lnk"_qs, Qt::CaseInsensitive) ? path : path + u".lnk"_qs;
    }
    // Stores the path before ".lnk" is added, so tests compare shortcuts without the extension.
    // The result reflects whether the empty file could be opened, which fails when its folder does
    // not exist.
    bool createShortcut(const QString& path, const QString& target) override {
        shortcuts.push_back({path, target});
        QFile file(shortcutFile(path));
        return file.open(QIODevice::WriteOnly);
    }
    // Keeps only the latest registration; a second call overwrites the first.
    void registerUninstall(const QString& productName, const QString& displayIcon,
                           const QString& uninstallString) override {
        uninstallEntry = QStringList{productName, displayIcon, uninstallString};
    }
    void removeUninstallEntry(const QString& productName) override {
        removedEntries.append(productName);
    }
    QStringList registerFileKind(const FileKind& kind) override {
        fileKinds.push_back(kind);
        return {};
    }
    // Records "extension program" and drops the middle argument.
    QStringList addContextCommand(const QString& extension, const QString&,
                                  const QString& program) override {
        contextCommands.append(extension + u' ' + program);
        return {};
    }
    QString installFont(const QString& fontFile) override {
        fonts.append(fontFile);
        return {};
    }
    void openFolder(const QString& folder) override { openedFolders.append(folder); }
    void startProgram(const QString& program) override { startedPrograms.append(program); }
    QString uninstallerName() const override { return u"uninstall.exe"_qs; }

    std::optional<QString> windows = u"D:\\WINDOWS"_qs;
    std::vector<std::pair<QString, QString>> shortcuts;
    QStringList uninstallEntry;
    QStringList removedEntries;
    std::vector<FileKind> fileKinds;
    QStringList contextCommands;
    QStringList fonts;
    QStringList openedFolders;
    QStringList startedPrograms;

private:
    QString root_;
};

// regocx records "file|text" and returns registersControls, so a test can make control
// registration fail. reg keeps only its three flags. viewDir records the prompt and returns
// `browsed`, which is empty unless a test sets it.
class FakeSetup final : public SetupLibrary {
public:
    struct RegCall {
        bool startMenu, desktop, uninstall;
        // The defaulted comparison lets tests compare whole vectors of calls with EXPECT_EQ.
        bool operator==(const RegCall&) const = default;
    };
    bool regocx(const QString& file, const QString& text) override {
        controls.append(file + u'|' + text);
        return registersControls;
    }
    void reg(const QString&, const QString&, const QString&, bool startMenu, bool desktop,
             bool uninstall) override {
        regCalls.push_back({startMenu, desktop, uninstall});
    }
    std::optional<QString> viewDir(void*, const QString& prompt) override {
        prompts.append(prompt);
        return browsed;
    }

    bool registersControls = true;
    std::optional<QString> browsed;
    QStringList controls;
    QStringList prompts;
    std::vector<RegCall> regCalls;
};

}  // namespace inst::test
