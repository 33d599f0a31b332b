#pragma once
// What the installer needs of the system: special folders, shortcuts, the uninstall entry, file
// kinds, fonts and starting programs. All paths use "/" between folders.

#include <QString>
#include <QStringList>
#include <optional>

namespace inst {

// A file kind: extension, the program and icon that serve it (full paths), type name, text.
struct FileKind {
    QString extension;
    QString program;
    QString icon;
    QString typeName;
    QString description;
};

class InstallerPlatform {
public:
    virtual ~InstallerPlatform() = default;

    // The Windows folder, read only for its drive letter when proposing a folder.
    virtual std::optional<QString> windowsFolder() const = 0;
    // A proposed or typed folder as a folder of this system.
    virtual QString localFolder(const QString& folder) const = 0;
    // The Start-menu Programs folder, ending with "/"; empty when unknown.
    virtual QString programsFolder() const = 0;
    virtual QString desktopFolder() const = 0;
    // The file that a shortcut asked for at path becomes.
    virtual QString shortcutFile(const QString& path) const = 0;
    // Makes the shortcut; false when it could not be written.
    virtual bool createShortcut(const QString& path, const QString& target) = 0;
    // The product in the system's list of installed programs.
    virtual void registerUninstall(const QString& productName, const QString& displayIcon,
                                   const QString& uninstallString) = 0;
    virtual void removeUninstallEntry(const QString& productName) = 0;
    // Each returns the files it made, so they can be listed for removal.
    virtual QStringList registerFileKind(const FileKind& kind) = 0;
    virtual QStringList addContextCommand(const QString& extension, const QString& label,
                                          const QString& program) = 0;
    // The font copied into the user's fonts when missing there; the copy, or empty.
    virtual QString installFont(const QString& fontFile) = 0;
    virtual void openFolder(const QString& folder) = 0;
    virtual void startProgram(const QString& program) = 0;
    // The uninstaller's file name ("uninstall.exe" on Windows).
    virtual QString uninstallerName() const = 0;
};

}  // namespace inst
