/*
 * Maps Windows-shaped installer operations onto a Linux desktop. Drive-letter folders become paths
 * under the home folder or an opt folder. Shortcuts and uninstall entries become desktop entries
 * in the applications folder, file kinds become a shared-mime-info XML plus a hidden desktop
 * entry, and fonts are copied to the user's fonts folder. What a registry would hold is recorded
 * in one INI settings file that later calls read back, so addContextCommand works only for
 * extensions that registerFileKind recorded.
 */
#include "installer/platform/linux_platform.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "installer/install/ini_file.h"
#include "installer/platform/desktop_entry.h"

namespace inst {

namespace {

// Lower case, because it is compared with the lowered path.
const QString kProgramFiles = u"/program files"_qs;

// Runs a desktop database tool when the system has it; its absence is not a failure.
void runIfPresent(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return;
    }
    QProcess process;
    // Output is discarded and the result is ignored; waitForFinished waits for the tool with Qt's
    // default timeout.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished();
}

void startIfPresent(const QString& tool, const QStringList& arguments, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty()) {
        // The program is started detached, in folder, and its result is ignored.
        QProcess::startDetached(program, arguments, folder);
    }
}

// A type name as the last part of a MIME type and a file name.
QString mimeName(const QString& typeName) {
    QString name = typeName.toLower();
    // Every character outside a-z, 0-9, ".", "+" and "-" becomes "-": "My Type_1" becomes
    // "my-type-1".
    name.replace(QRegularExpression(u"[^a-z0-9.+-]"_qs), u"-"_qs);
    return name;
}

QString mimeType(const QString& typeName) { return u"application/x-"_qs + mimeName(typeName); }

// The command line the registry would hold: program and argument quoted.
QString quotedCommand(const QString& program) {
    // "/opt/app/run" becomes "/opt/app/run" "%1" with both parts quoted; on Linux,
    // toNativeSeparators leaves "/" as it is.
    return u'"' + QDir::toNativeSeparators(program) + u"\" \"%1\""_qs;
}

// "txt" and ".txt" both give ".txt".
QString dotted(const QString& extension) {
    return extension.startsWith(u'.') ? extension : u'.' + extension;
}

}  // namespace

LinuxFolders LinuxFolders::fromEnvironment() {
    LinuxFolders f;
    f.home = QDir::homePath();
    f.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    f.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    f.settingsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     u"/codemaker/installer.ini"_qs;
    // A process running with effective user id 0 counts as root, which moves program files to
    // /opt.
    f.root = ::geteuid() == 0;
    return f;
}

// A fixed path is returned, so the drive letter is always C.
std::optional<QString> LinuxPlatform::windowsFolder() const {
    // Only its drive letter is read: "Program Files" of that drive maps to programFilesFolder.
    return u"C:\\Windows"_qs;
}

QString LinuxPlatform::programFilesFolder() const {
    return folders_.root ? u"/opt"_qs : folders_.home + u"/.local/opt"_qs;
}

// Examples: "C:\Program Files\App" matches in lower case and becomes programFilesFolder() +
// "/App", keeping the original case of the rest. "D:\Games" becomes home + "/Games", "D:" alone
// becomes home, "/usr/x" is kept, and "rel" becomes home + "/rel". Any drive letter is treated
// alike.
QString LinuxPlatform::localFolder(const QString& folder) const {
    QString f = folder;
    f.replace(u'\\', u'/');
    static const QRegularExpression drive(u"^[A-Za-z]:"_qs);
    if (drive.match(f).hasMatch()) {
        f = f.mid(2);
        if (!f.startsWith(u'/')) {
            f.prepend(u'/');
        }
        const QString lower = f.toLower();
        if (lower == kProgramFiles || lower.startsWith(kProgramFiles + u'/')) {
            return programFilesFolder() + f.mid(kProgramFiles.size());
        }
        return f == u"/" ? folders_.home : folders_.home + f;
    }
    if (f.startsWith(u'/')) {
        return f;
    }
    return folders_.home + u'/' + f;
}

QString LinuxPlatform::applicationsFolder() const {
    return folders_.dataHome + u"/applications"_qs;
}

// The trailing "/" lets callers append a name directly.
QString LinuxPlatform::programsFolder() const { return applicationsFolder() + u'/'; }

QString LinuxPlatform::shortcutFile(const QString& path) const {
    QString file = path;
    // "App.lnk" (in any case) becomes "App.desktop"; a name already ending in ".desktop"
    // (case-sensitive) is kept as it is.
    if (file.endsWith(u".lnk"_qs, Qt::CaseInsensitive)) {
        file.chop(4);
    }
    return file.endsWith(u".desktop"_qs) ? file : file + u".desktop"_qs;
}

bool LinuxPlatform::createShortcut(const QString& path, const QString& target) {
    const QString file = shortcutFile(path);
    const QFileInfo info(target);
    // completeBaseName drops only the last suffix, so "My.App.desktop" gives the Name "My.App".
    const QString name = QFileInfo(file).completeBaseName();
    // Only an executable regular file becomes an Application entry, started in its own folder.
    if (info.isFile() && info.isExecutable()) {
        return writeDesktopEntry(file, {{u"Type"_qs, u"Application"_qs},
                                        {u"Name"_qs, name},
                                        {u"Exec"_qs, execArgument(target)},
                                        {u"Path"_qs, info.path()},
                                        {u"Terminal"_qs, u"false"_qs}});
    }
    // A document or folder opens with its own program.
    return writeDesktopEntry(file, {{u"Type"_qs, u"Link"_qs},
                                    {u"Name"_qs, name},
                                    {u"URL"_qs, QUrl::fromLocalFile(target).toString()}});
}

QString LinuxPlatform::uninstallEntryFile(const QString& productName) const {
    return applicationsFolder() + u'/' + productName + u" 卸载.desktop"_qs;
}

void LinuxPlatform::registerUninstall(const QString& productName, const QString& displayIcon,
                                      const QString& uninstallString) {
    const QString entry = uninstallEntryFile(productName);
    // The folder is made before the write, and the write result is ignored: the settings record is
    // written even when the entry was not.
    QDir().mkpath(applicationsFolder());
    writeDesktopEntry(entry, {{u"Type"_qs, u"Application"_qs},
                              {u"Name"_qs, productName + u" 卸载"_qs},
                              {u"Exec"_qs, execArgument(uninstallString)},
                              {u"Terminal"_qs, u"false"_qs}});
    // QSettings writes its changes out when it goes out of scope at the end of this method.
    QSettings settings(folders_.settingsFile, QSettings::IniFormat);
    settings.beginGroup(u"Uninstall/"_qs + productName);
    settings.setValue(u"DisplayIcon"_qs, displayIcon);
    settings.setValue(u"DisplayName"_qs, productName);
    settings.setValue(u"UninstallString"_qs, uninstallString);
    settings.setValue(u"Entry"_qs, entry);
}

void LinuxPlatform::removeUninstallEntry(const QString& productName) {
    QSettings settings(folders_.settingsFile, QSettings::IniFormat);
    const QString group = u"Uninstall/"_qs + productName;
    // Only the entry this product's record names, and only where entries are kept.
    const QString entry = settings.value(group + u"/Entry"_qs).toString();
    // A recorded path that differs from the computed one removes no file, but the record is still
    // removed.
    if (entry == uninstallEntryFile(productName)) {
        QFile::remove(entry);
    }
    settings.remove(group);
}

QStringList LinuxPlatform::registerFileKind(const FileKind& kind) {
    const QString name = mimeName(kind.typeName);
    const QString packages = folders_.dataHome + u"/mime/packages"_qs;
    // The XML and the desktop entry share the mime name, so registering the same type name again
    // overwrites both files.
    const QString xml = packages + u'/' + name + u".xml"_qs;
    const QString entry = applicationsFolder() + u'/' + name + u".desktop"_qs;
    QDir().mkpath(packages);
    QDir().mkpath(applicationsFolder());
    // "txt" gives the glob "*.txt".
    const QString glob = u'*' + dotted(kind.extension);
    // Each inserted value is HTML-escaped, so quotes and angle brackets cannot break the XML.
    const QString text =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        u"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        u"  <mime-type type=\""_qs +
        mimeType(kind.typeName).toHtmlEscaped() + u"\">\n    <comment>"_qs +
        kind.description.toHtmlEscaped() + u"</comment>\n    <glob pattern=\""_qs +
        glob.toHtmlEscaped() + u"\"/>\n  </mime-type>\n</mime-info>\n"_qs;
    // Only the files actually written are returned; a failed write is left out.
    QStringList made;
    if (writeWholeFile(xml, text.toUtf8())) {
        made.append(xml);
    }
    // The field code stands unquoted: the launcher passes the file as one argument.
    if (writeDesktopEntry(entry, {{u"Type"_qs, u"Application"_qs},
                                  {u"Name"_qs, kind.description},
                                  {u"Exec"_qs, execArgument(kind.program) + u" %f"_qs},
                                  {u"Icon"_qs, kind.icon},
                                  {u"MimeType"_qs, mimeType(kind.typeName) + u';'},
                                  {u"NoDisplay"_qs, u"true"_qs}})) {
        made.append(entry);
    }
    QSettings settings(folders_.settingsFile, QSettings::IniFormat);
    // Two records are kept: the extension points at the type name, and the type's own group holds
    // its description, icon and command, which addContextCommand looks up in the same way.
    settings.setValue(u"FileKinds/"_qs + dotted(kind.extension), kind.typeName);
    settings.beginGroup(u"FileKinds/"_qs + kind.typeName);
    settings.setValue(u"Description"_qs, kind.description);
    settings.setValue(u"DefaultIcon"_qs, kind.icon);
    settings.setValue(u"Command"_qs, quotedCommand(kind.program));
    settings.endGroup();
    // Both databases are refreshed after the files and the settings are written.
    runIfPresent(u"update-mime-database"_qs, {folders_.dataHome + u"/mime"_qs});
    runIfPresent(u"update-desktop-database"_qs, {applicationsFolder()});
    return made;
}

QStringList LinuxPlatform::addContextCommand(const QString& extension, const QString& label,
                                             const QString& program) {
    QSettings settings(folders_.settingsFile, QSettings::IniFormat);
    const QString typeName = settings.value(u"FileKinds/"_qs + dotted(extension)).toString();
    // An extension not recorded by registerFileKind gets no command, and an empty list is
    // returned.
    if (typeName.isEmpty()) {
        return {};
    }
    settings.setValue(u"FileKinds/"_qs + typeName + u"/Shell/"_qs + label, quotedCommand(program));
    // There is one command file per type. A second label for the same type overwrites this file,
    // while each label keeps its own Shell key in the settings.
    const QString entry = applicationsFolder() + u'/' + mimeName(typeName) + u"-command.desktop"_qs;
    if (!writeDesktopEntry(entry, {{u"Type"_qs, u"Application"_qs},
                                   {u"Name"_qs, label},
                                   {u"Exec"_qs, execArgument(program) + u" %f"_qs},
                                   {u"MimeType"_qs, mimeType(typeName) + u';'},
                                   {u"NoDisplay"_qs, u"true"_qs}})) {
        return {};
    }
    runIfPresent(u"update-desktop-database"_qs, {applicationsFolder()});
    return {entry};
}

QString LinuxPlatform::installFont(const QString& fontFile) {
    const QString fonts = folders_.dataHome + u"/fonts"_qs;
    const QString target = fonts + u'/' + QFileInfo(fontFile).fileName();
    // An existing font of the same name is left alone and an empty string returned; any other
    // failure also returns empty.
    if (QFileInfo::exists(target) || !QDir().mkpath(fonts) || !QFile::copy(fontFile, target)) {
        return {};
    }
    runIfPresent(u"fc-cache"_qs, {fonts});
    return target;
}

void LinuxPlatform::openFolder(const QString& folder) {
    // With no folder opener set, nothing is started.
    if (!folders_.folderOpener.isEmpty()) {
        startIfPresent(folders_.folderOpener, {folder}, folder);
    }
}

void LinuxPlatform::startProgram(const QString& program) {
    // The program starts detached in its own folder, with no arguments; the result is ignored.
    QProcess::startDetached(program, {}, QFileInfo(program).path());
}

}  // namespace inst
