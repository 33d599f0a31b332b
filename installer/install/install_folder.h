#pragma once
// The proposed install folder and the folder taken from what the user typed.

#include <QString>
#include <optional>

namespace inst {

class InstallerPlatform;
struct PackageHeader;

// The folder as Windows would propose it: a relative name goes under "\Program Files\" of the
// Windows drive when asked and that folder is known, anything still without a drive under "c:".
QString proposeWindowsFolder(const QString& defaultDirectory, bool underProgramFiles,
                             const std::optional<QString>& windowsFolder);

// What the folder box shows at start, as a folder of this system.
QString proposeInstallFolder(const PackageHeader& header, const InstallerPlatform& platform);

// The typed folder without surrounding blanks and one trailing separator; empty when blank.
QString typedInstallFolder(const QString& typed);

}  // namespace inst
