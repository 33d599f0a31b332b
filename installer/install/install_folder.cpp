/*
 * Turns a package's default directory into the folder the wizard first proposes, and cleans up
 * what the user types into the folder box.
 */
#include "installer/install/install_folder.h"

#include "installer/install/installer_platform.h"
#include "installer/package/package_types.h"

namespace inst {

QString proposeWindowsFolder(const QString& defaultDirectory, bool underProgramFiles,
                             const std::optional<QString>& windowsFolder) {
    QString d = defaultDirectory;
    // Example: default "App" with Program Files asked and Windows folder "D:\WINDOWS" gives
    // "D:\Program Files\App"; with no Windows folder known it becomes "c:\App".
    if (underProgramFiles && !d.contains(u':') && !d.startsWith(u'\\') && windowsFolder &&
        !windowsFolder->isEmpty()) {
        d = windowsFolder->left(1) + u":\\Program Files\\"_qs + d;
    }
    if (!d.contains(u':')) {
        d = (d.startsWith(u'\\') ? u"c:"_qs : u"c:\\"_qs) + d;
    }
    return d;
}

QString proposeInstallFolder(const PackageHeader& header, const InstallerPlatform& platform) {
    return platform.localFolder(proposeWindowsFolder(
        header.defaultDirectory, header.underProgramFiles, platform.windowsFolder()));
}

QString typedInstallFolder(const QString& typed) {
    QString folder = typed.trimmed();
    // Only one separator is chopped, so "x//" keeps "x/".
    if (folder.endsWith(u'\\') || folder.endsWith(u'/')) {
        folder.chop(1);
    }
    return folder;
}

}  // namespace inst
