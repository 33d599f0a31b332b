#pragma once
// What an uninstallation removes: exactly what uninstall.ini lists (and what the setup library
// and the installed program added to their own lists inside the install folder), nothing else.

#include <QString>
#include <QStringList>
#include <optional>

namespace inst {

class InstallerPlatform;

struct UninstallPlan {
    QString productName;
    QString installDir;
    // Files, shortcuts and folders in removal order; absolute paths only.
    QStringList paths;
    // The product whose uninstall entry is removed; empty when none was recorded.
    QString uninstallEntry;
};

// Reads installFolder/uninstall.ini; nullopt when it is missing or unreadable.
std::optional<UninstallPlan> readUninstallPlan(const QString& installFolder);

struct UninstallResult {
    QStringList removed;
    // Folders that were not empty, and files that could not be removed.
    QStringList kept;
};

// Files and shortcuts first, then folders, each only when empty; then the uninstall entry.
UninstallResult uninstall(const UninstallPlan& plan, InstallerPlatform& platform);

}  // namespace inst
