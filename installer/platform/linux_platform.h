#pragma once
// The installer's platform on Linux: XDG folders, desktop entries for shortcuts, the uninstall
// entry and file kinds, MIME packages, user fonts and xdg-open.

#include <QString>

#include "installer/install/installer_platform.h"

namespace inst {

struct LinuxFolders {
    QString home;
    // $XDG_DATA_HOME: applications, mime, fonts.
    QString dataHome;
    QString desktop;
    // The installer's own settings, where the registry's records go.
    QString settingsFile;
    // Programs go under /opt for root, ~/.local/opt otherwise.
    bool root = false;
    // The desktop's file manager; empty opens nothing (tests).
    QString folderOpener = u"xdg-open"_qs;

    static LinuxFolders fromEnvironment();
};

class LinuxPlatform final : public InstallerPlatform {
public:
    explicit LinuxPlatform(LinuxFolders folders) : folders_(std::move(folders)) {}

    std::optional<QString> windowsFolder() const override;
    QString localFolder(const QString& folder) const override;
    QString programsFolder() const override;
    QString desktopFolder() const override { return folders_.desktop; }
    QString shortcutFile(const QString& path) const override;
    bool createShortcut(const QString& path, const QString& target) override;
    void registerUninstall(const QString& productName, const QString& displayIcon,
                           const QString& uninstallString) override;
    void removeUninstallEntry(const QString& productName) override;
    QStringList registerFileKind(const FileKind& kind) override;
    QStringList addContextCommand(const QString& extension, const QString& label,
                                  const QString& program) override;
    QString installFont(const QString& fontFile) override;
    void openFolder(const QString& folder) override;
    void startProgram(const QString& program) override;
    QString uninstallerName() const override { return u"uninstall"_qs; }

    QString programFilesFolder() const;
    // The desktop entry that lists the product's uninstaller.
    QString uninstallEntryFile(const QString& productName) const;

private:
    QString applicationsFolder() const;

    LinuxFolders folders_;
};

}  // namespace inst
