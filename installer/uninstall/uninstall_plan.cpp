/*
 * Builds the removal list from uninstall.ini and then carries it out. readUninstallPlan gathers
 * the numbered uninstall and setup entries, the link file, the files the installed program listed
 * in its own setup.ini and the product behind the uninstall entry, keeping absolute paths only.
 * uninstall deletes files and links first, then folders deepest first and only when empty, and
 * last asks the platform to drop the uninstall entry.
 */
#include "installer/uninstall/uninstall_plan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "installer/install/ini_file.h"
#include "installer/install/installation.h"
#include "installer/install/installer_platform.h"

namespace inst {

namespace {

// The values of a section under the keys 1, 2, 3 ... in number order.
QStringList numbered(const IniFile& ini, const QString& section) {
    // Keys that are not integers are ignored; keys 1, 10, 2 come out as 1, 2, 10 because the
    // numbers are sorted, not the strings.
    QList<int> numbers;
    for (const QString& key : ini.keys(section)) {
        bool ok = false;
        const int n = key.toInt(&ok);
        if (ok) {
            numbers.append(n);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList values;
    for (int n : numbers) {
        values.append(ini.value(section, QString::number(n)));
    }
    return values;
}

bool inside(const QString& path, const QString& folder) {
    // The added slash keeps a sibling such as /opt/app2 from counting as inside /opt/app, and the
    // folder itself is not inside itself.
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + u'/');
}

}  // namespace

std::optional<UninstallPlan> readUninstallPlan(const QString& installFolder) {
    const QString iniPath = QDir(installFolder).filePath(u"uninstall.ini"_qs);
    if (!QFileInfo(iniPath).isFile()) {
        return std::nullopt;
    }
    const auto ini = IniFile::load(iniPath);
    if (!ini) {
        return std::nullopt;
    }
    UninstallPlan plan;
    plan.installDir = QDir::cleanPath(installFolder);
    plan.productName = ini->value(u"Info"_qs, u"title"_qs);
    plan.paths = numbered(*ini, u"uninstall"_qs);
    // What the setup library made for the product.
    plan.paths += numbered(*ini, u"setup"_qs);
    const QString link = ini->value(u"Info"_qs, u"LinkFileName"_qs);
    if (!link.isEmpty()) {
        plan.paths.append(link);
    }
    // The installed program lists its own files in setup.ini; only those inside the folder.
    if (const auto setup = IniFile::load(QDir(installFolder).filePath(u"setup.ini"_qs))) {
        const QStringList own = numbered(*setup, u"uninstall"_qs);
        for (const QString& p : own) {
            if (inside(p, plan.installDir)) {
                plan.paths.append(p);
            }
        }
        if (!own.isEmpty()) {
            // setup.ini itself goes only when it listed something.
            plan.paths.append(QDir(installFolder).filePath(u"setup.ini"_qs));
        }
    }
    const QString entry = ini->value(u"unreg"_qs, u"1"_qs);
    // The key made for an empty product name is the prefix; whatever follows it in the unreg value
    // is taken as the product.
    const QString prefix = Installation::uninstallEntryKey({});
    if (entry.startsWith(prefix)) {
        plan.uninstallEntry = entry.mid(prefix.size());
    }
    // Relative and empty paths are dropped, so nothing is resolved against the current directory.
    plan.paths.removeIf([](const QString& p) { return !QDir::isAbsolutePath(p); });
    return plan;
}

UninstallResult uninstall(const UninstallPlan& plan, InstallerPlatform& platform) {
    UninstallResult result;
    QStringList folders;
    for (const QString& path : plan.paths) {
        const QFileInfo info(path);
        // A symbolic link to a folder is removed as a file, which leaves the target's contents
        // alone.
        if (info.isDir() && !info.isSymLink()) {
            folders.append(path);
        } else if (info.exists() || info.isSymLink()) {
            (QFile::remove(path) ? result.removed : result.kept).append(path);
        }
    }
    // Inner folders before the folders that hold them, whatever order the lists came in.
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        // More slashes sorts first: /a/b/c with 3 comes before /a/b with 2.
        return QDir::cleanPath(a).count(u'/') > QDir::cleanPath(b).count(u'/');
    });
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir()) {
            continue;
        }
        // Only an empty folder: what the user put there stays.
        (QDir().rmdir(folder) ? result.removed : result.kept).append(folder);
    }
    result.kept.removeDuplicates();
    result.kept.removeIf([](const QString& p) { return !QFileInfo::exists(p); });
    if (!plan.uninstallEntry.isEmpty()) {
        platform.removeUninstallEntry(plan.uninstallEntry);
    }
    return result;
}

}  // namespace inst
