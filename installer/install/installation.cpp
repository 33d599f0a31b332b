/*
 * Performs the install: run checks the whole payload, creates the install folder, writes the
 * packaged files and then the tree entries through one PayloadReader, registers the product
 * through the setup library, makes Start-menu entries, copies the uninstaller and records removals
 * in uninstall.ini. Removals go into ini_ as numbered keys of the "uninstall" section, counted by
 * removals_, in the order they are added. failure_ keeps the message of the last failure for the
 * caller. finish runs later, after enterInstallFolder; it reads the saved ini back as text, adds
 * file associations, a font and a context command, and appends what they made after the existing
 * keys.
 */
#include "installer/install/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "installer/install/installer_platform.h"
#include "installer/install/setup_library.h"
#include "installer/package/entry_paths.h"
#include "installer/package/installer_texts.h"
#include "installer/package/package_reader.h"
#include "installer/package/payload_check.h"

namespace inst {

namespace {

const QString kUninstallIni = u"uninstall.ini"_qs;
const QString kUninstallShortcut = u"卸载"_qs;
// A shortcut entry whose last name part equals this marker, blanks included, stands for the
// uninstaller rather than being made as given.
const QString kUninstallShortcutMarker = u" 卸载文件 "_qs;
// When the install folder holds a file of this name at finish, it takes the uninstaller's place.
const QString kProductUninstaller = u"labelvexelUN.exe"_qs;
// Installed into the user's fonts at finish only when the install folder holds it.
const QString kFontFile = u"Ocrb10n.ttf"_qs;

struct FileKindRow {
    const char16_t* extension;
    const char16_t* program;
    const char16_t* icon;
    const char16_t* typeName;
    const char16_t* description;
};

// File associations tried at finish; each is made only when its program exists in the install
// folder, and program and icon are package names turned into paths below it.
constexpr FileKindRow kFileKinds[] = {
    {u"qen", u"label vexel.exe", u"ico\\newfile.ico", u"label vexel.createfile",
     u"label vexel files"},
    {u"qor", u"Labelvexel_com.exe", u"ico\\print.ico", u"label vexel.fprintfile",
     u"label vexel Print files"},
    {u"qud", u"label vexel.exe", u"ico\\qud.ico", u"label vexel.datafile",
     u"label vexel Data files"},
};
// The one context command added at finish; its program is joined to the install folder without "\"
// conversion.
constexpr char16_t kContextExtension[] = u"qen";
constexpr char16_t kContextLabel[] = u"Label Vexel 快捷打印";
constexpr char16_t kContextProgram[] = u"Labelvexel_com.exe";

QString fileMessage(const char16_t* verb, const QString& path) {
    return QString::fromUtf16(verb) + u"文件“"_qs + QDir::toNativeSeparators(path) + u"”失败!"_qs;
}

// A package name with "\" as a path below base.
QString below(const QString& base, const QString& name) {
    // base must already end with "/": base "/opt/app/" and "ico\new.ico" give
    // "/opt/app/ico/new.ico".
    QString path = name;
    path.replace(u'\\', u'/');
    return base + path;
}

}  // namespace

Installation::Installation(const LoadedPackage& package, InstallerPlatform& platform,
                           SetupLibrary& setup, InstallerFolders folders)
    : package_(package), platform_(platform), setup_(setup), folders_(std::move(folders)) {}

Installation::~Installation() = default;

// Written to the "unreg" section when the package asks for a system uninstall entry.
QString Installation::uninstallEntryKey(const QString& productName) {
    return u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"_qs + productName;
}

// Records the message and returns false, so callers can return fail(...) directly.
bool Installation::fail(const QString& message) {
    failure_ = message;
    return false;
}

QString Installation::uninstallerPath() const { return installDir_ + platform_.uninstallerName(); }

QString Installation::iniPath() const { return installDir_ + kUninstallIni; }

// Keys run 1, 2, 3 … in call order across the whole run, since removals_ starts at 0.
void Installation::addRemoval(const QString& path) {
    ini_.setValue(u"uninstall"_qs, QString::number(++removals_), path);
}

bool Installation::checkAndOpen(QFile& package, PayloadPlan& plan) {
    package.setFileName(package_.path);
    if (!package.open(QIODevice::ReadOnly)) {
        return fail(QString::fromUtf16(texts::kPackageNotOpened));
    }
    // The whole payload is checked before the first folder or file is made.
    auto checked = checkPayload(package, package_.header.payloadOffset, folders_.working);
    // nullopt means the payload did not check out; nothing has been created yet, and plan is left
    // untouched.
    if (!checked) {
        return fail(QString::fromUtf16(texts::kPackageUnreadable));
    }
    plan = std::move(*checked);
    return true;
}

// Creates each missing level from the top: "/opt/a/b" splits into "", "opt", "a", "b" and tries
// "/opt", "/opt/a", "/opt/a/b". Only levels made here are recorded, newest first, so folders that
// already existed are never listed for removal.
void Installation::createInstallPath(const QString& folder) {
    const QStringList parts = folder.split(u'/');
    QString prefix;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prefix += (i > 0 ? u"/"_qs : QString()) + parts[i];
        if (prefix.isEmpty() || QFileInfo(prefix).isDir()) {
            continue;
        }
        if (QDir().mkdir(prefix)) {
            createdInstallFolders_.prepend(prefix);
        }
    }
}

// Walks up from the file's folder while it is missing and still inside installDir_, then creates
// those folders top down; they go to createdPackageFolders_ in creation order, which
// completeUninstallList reverses. The first failed mkdir returns false.
bool Installation::makeParentFolders(const QString& path) {
    const QString parent = QFileInfo(path).path();
    QStringList missing;
    for (QString f = parent; !QFileInfo(f).isDir() && f.startsWith(installDir_);
         f = QFileInfo(f).path()) {
        missing.prepend(f);
    }
    for (const QString& f : missing) {
        if (!QDir().mkdir(f)) {
            return false;
        }
        createdPackageFolders_.append(f);
    }
    return true;
}

bool Installation::writeFile(const QString& path, const QByteArray& content) {
    // QSaveFile writes aside and replaces the target only on commit, so a failed write leaves any
    // earlier file at the path in place.
    QSaveFile file(path);
    if (!makeParentFolders(path) || !file.open(QIODevice::WriteOnly)) {
        return fail(fileMessage(u"创建", path));
    }
    if (file.write(content) != content.size() || !file.commit()) {
        return fail(fileMessage(u"写出", path));
    }
    return true;
}

InstallOutcome Installation::writeFiles(PayloadReader& reader, const PayloadPlan& plan,
                                        const InstallHooks& hooks) {
    // A missing count skips the loop and is reported after it.
    const auto count = reader.readFileCount(package_.header.payloadOffset);
    for (qint32 i = 1; count && i <= *count; ++i) {
        if (hooks.quitRequested()) {
            return InstallOutcome::Quit;
        }
        const auto entry = reader.readFile();
        if (!entry) {
            fail(QString::fromUtf16(texts::kPackageUnreadable));
            return InstallOutcome::Failed;
        }
        // plan.filePaths is indexed from 0 while i counts from 1; the path comes from the checked
        // plan, not from the entry just read.
        const QString path = installDir_ + plan.filePaths[i - 1];
        installedFiles_.append(path);
        // Files fill the first half of the bar: with 4 files the values are 12, 25, 37 and 50.
        hooks.progress(path, i * 50 / *count);
        if (entry->kind == kMainProgramKind) {
            mainProgram_ = path;
        }
        if (entry->copiesFromWorkingFolder()) {
            // QFile::copy does not overwrite, so an earlier file is removed first; the bytes come
            // from the same relative name in the working folder.
            QFile::remove(path);
            if (!makeParentFolders(path) ||
                !QFile::copy(QDir(folders_.working).filePath(plan.filePaths[i - 1]), path)) {
                fail(fileMessage(u"复制", path));
                return InstallOutcome::Failed;
            }
        } else if (!writeFile(path, entry->content)) {
            return InstallOutcome::Failed;
        }
        if (entry->kind == kMainProgramKind) {
            // The package carries no permissions; the main program must run.
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner |
                                            QFile::ExeGroup | QFile::ExeOther);
        }
        // A control is recorded in the "ocx" section, keyed by its file number, only when regocx
        // succeeded; the value is info up to its first "#".
        if (entry->kind == kControlKind && !entry->info.isEmpty() &&
            setup_.regocx(path, entry->info)) {
            ini_.setValue(u"ocx"_qs, QString::number(i), entry->info.section(u'#', 0, 0));
        }
    }
    if (!count) {
        fail(QString::fromUtf16(texts::kPackageUnreadable));
        return InstallOutcome::Failed;
    }
    return InstallOutcome::Installed;
}

InstallOutcome Installation::writeTree(PayloadReader& reader, const PayloadPlan& plan,
                                       const InstallHooks& hooks) {
    const auto count = reader.readTreeCount();
    for (qint32 i = 1; count && i <= *count; ++i) {
        if (hooks.quitRequested()) {
            return InstallOutcome::Quit;
        }
        const auto entry = reader.readTree();
        if (!entry) {
            fail(QString::fromUtf16(texts::kPackageUnreadable));
            return InstallOutcome::Failed;
        }
        const QString path = installDir_ + plan.treePaths[i - 1];
        // Tree entries fill the second half: 50 + i * 50 / count, so the last one reaches 100.
        hooks.progress(path, 50 + i * 50 / *count);
        // A folder entry writes no file; it is listed with the package folders so it is removed
        // after its contents.
        if (entry->isFolder()) {
            QDir().mkdir(path);
            createdPackageFolders_.append(path);
            continue;
        }
        installedFiles_.append(path);
        if (!writeFile(path, entry->content)) {
            return InstallOutcome::Failed;
        }
    }
    if (!count) {
        fail(QString::fromUtf16(texts::kPackageUnreadable));
        return InstallOutcome::Failed;
    }
    return InstallOutcome::Installed;
}

InstallOutcome Installation::run(const QString& folder, const InstallHooks& hooks) {
    QFile package;
    PayloadPlan plan;
    if (!checkAndOpen(package, plan)) {
        return InstallOutcome::Failed;
    }
    // createInstallPath takes the folder without trailing "/"; installDir_ is set only after it,
    // ending with "/" for every later join.
    createInstallPath(folder);
    installDir_ = folder + u'/';
    programsFolder_ = platform_.programsFolder();
    // An uninstall.ini left from an earlier install is removed so the merge below starts only from
    // what this run and the setup library write.
    QFile::remove(iniPath());

    // writeTree reads after writeFiles from the same reader, so the two steps keep this order.
    PayloadReader reader(package, true);
    for (auto step : {&Installation::writeFiles, &Installation::writeTree}) {
        const InstallOutcome outcome = (this->*step)(reader, plan, hooks);
        // Quit or Failed ends the run at once, before any Start-menu entry, uninstaller or ini is
        // made.
        if (outcome != InstallOutcome::Installed) {
            return outcome;
        }
    }
    package.close();

    if (registerProduct()) {
        makeStartMenuEntries();
    }
    // The uninstaller is copied only when something points to it: the uninstall shortcut or the
    // system uninstall entry.
    if ((uninstallShortcutMade_ || package_.header.registerUninstall) && !copyUninstaller()) {
        return InstallOutcome::Failed;
    }
    // Called after makeStartMenuEntries, so shortcut removals are listed before the files and
    // folders.
    completeUninstallList();
    registerUninstall();
    // The setup library may have listed what it made in the same file; keep its sections.
    IniFile written = IniFile::load(iniPath()).value_or(IniFile());
    written.merge(ini_);
    written.save(iniPath());
    return InstallOutcome::Installed;
}

// True when the Start-menu entries of the shortcut list are to be made here.
bool Installation::registerProduct() {
    const PackageHeader& h = package_.header;
    // Packages below version 3 pass the header flags through unchanged.
    if (h.version < 3) {
        setup_.reg(h.productName, installDir_, mainProgram_, h.programGroup, h.desktopShortcut,
                   h.registerUninstall);
        return false;
    }
    // Without a shortcut list the library makes the group entry only when the main shortcut is
    // asked as well.
    if (h.shortcuts.empty()) {
        setup_.reg(h.productName, installDir_, mainProgram_, h.programGroup && h.groupMainShortcut,
                   h.desktopShortcut, h.registerUninstall);
        return false;
    }
    if (!h.programGroup) {
        setup_.reg(h.productName, installDir_, mainProgram_, false, h.desktopShortcut,
                   h.registerUninstall);
        return false;
    }
    // With a list and a program group, the library is asked for neither Start-menu nor uninstall
    // entries; the caller then runs makeStartMenuEntries.
    setup_.reg(h.productName, installDir_, mainProgram_, false, h.desktopShortcut, false);
    return true;
}

void Installation::makeStartMenuEntries() {
    const PackageHeader& h = package_.header;
    const QString q = programsFolder_;
    const QString uninstaller = uninstallerPath();
    // Makes the shortcut and returns the file it became, so that file can be listed for removal.
    auto shortcut = [this](const QString& path, const QString& target) {
        platform_.createShortcut(path, target);
        return platform_.shortcutFile(path);
    };
    for (const ShortcutEntry& e : h.shortcuts) {
        // With a system uninstall entry asked, a marker entry falls through and is made like any
        // other shortcut.
        if (lastNamePart(e.name) == kUninstallShortcutMarker && !h.registerUninstall) {
            uninstallShortcutMade_ = true;
            const QString folder = below(q, folderNamePart(e.name));
            addRemoval(shortcut(folder + u'/' + kUninstallShortcut, uninstaller));
            addRemoval(folder);
        } else if (e.isFolder()) {
            // Folder entries name their folder in target, not in name.
            QDir().mkpath(below(q, e.target));
        } else {
            platform_.createShortcut(below(q, e.name), below(installDir_, e.target));
        }
    }
    // front() needs a non-empty list, which registerProduct ensures by returning true only when
    // shortcuts has entries.
    const ShortcutEntry& first = h.shortcuts.front();
    const QString firstFolder = below(q, first.name);
    if (h.groupMainShortcut) {
        addRemoval(shortcut(firstFolder + u'/' + h.productName, mainProgram_));
    }
    if (uninstallShortcutMade_ || h.registerUninstall) {
        // The uninstall shortcut goes into the first entry's folder when that entry is a folder,
        // otherwise straight into the Programs folder.
        const QString uninstallShortcut =
            first.isFolder() ? firstFolder + u'/' + kUninstallShortcut : q + kUninstallShortcut;
        if (h.registerUninstall) {
            platform_.createShortcut(uninstallShortcut, uninstaller);
        }
        ini_.setValue(u"Info"_qs, u"title"_qs, h.productName);
        ini_.setValue(u"Info"_qs, u"InstallDir"_qs, installDir_.chopped(1));
        if (h.desktopShortcut) {
            QString desktop = platform_.desktopFolder();
            if (!desktop.endsWith(u'/')) {
                desktop += u'/';
            }
            ini_.setValue(u"Info"_qs, u"LinkFileName"_qs,
                          platform_.shortcutFile(desktop + h.productName));
        }
        // Entries are listed in reverse, so one that comes after a folder in the list is removed
        // before that folder.
        for (auto e = h.shortcuts.rbegin(); e != h.shortcuts.rend(); ++e) {
            addRemoval(e->isFolder() ? below(q, e->target)
                                     : platform_.shortcutFile(below(q, e->name)));
        }
        if (h.registerUninstall) {
            addRemoval(platform_.shortcutFile(uninstallShortcut));
            // The group folder follows the uninstall shortcut it holds.
            if (first.isFolder()) {
                addRemoval(firstFolder);
            }
        }
    }
    platform_.openFolder(first.isFolder() ? firstFolder : q);
}

bool Installation::copyUninstaller() {
    const QString name = platform_.uninstallerName();
    // Ours beside the installer first: a file of that name in whatever folder the user started
    // from may be anything.
    QString source = QDir(folders_.program).filePath(name);
    if (!QFileInfo(source).isFile()) {
        source = QDir(folders_.working).filePath(name);
    }
    const QString target = uninstallerPath();
    // QFile::copy does not overwrite, so an earlier uninstaller is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        return fail(fileMessage(u"复制", target));
    }
    return true;
}

// Order: installed files, the uninstaller, the ini itself, package folders deepest first, then
// install-path folders newest first, so each folder comes after what it holds.
void Installation::completeUninstallList() {
    for (const QString& f : installedFiles_) {
        addRemoval(f);
    }
    addRemoval(uninstallerPath());
    addRemoval(iniPath());
    std::for_each(createdPackageFolders_.rbegin(), createdPackageFolders_.rend(),
                  [this](const QString& f) { addRemoval(f); });
    for (const QString& f : createdInstallFolders_) {
        addRemoval(f);
    }
}

void Installation::registerUninstall() {
    const PackageHeader& h = package_.header;
    if (!h.registerUninstall) {
        return;
    }
    ini_.setValue(u"unreg"_qs, u"1"_qs, uninstallEntryKey(h.productName));
    // The display icon is the main program followed by ",-0".
    platform_.registerUninstall(h.productName, mainProgram_ + u",-0"_qs, uninstallerPath());
}

// Changes the process's current folder; finish calls it itself when the Finish button did not.
void Installation::enterInstallFolder() {
    QDir::setCurrent(installDir_);
    enteredInstallFolder_ = true;
}

// When the package installed kProductUninstaller, ours is renamed aside with "_a" before its
// suffix ("uninstall.exe" becomes "uninstall_a.exe", "uninstall" becomes "uninstall_a") and the
// product's file takes our name. Only the first "/" + kProductUninstaller in the ini text is
// pointed at the aside name, so that entry names a file that exists.
void Installation::renameProductUninstaller(QString& iniText) {
    const QString product = installDir_ + kProductUninstaller;
    if (!QFileInfo::exists(product)) {
        return;
    }
    const QFileInfo ours(uninstallerPath());
    const QString asideName = ours.completeBaseName() + u"_a"_qs +
                              (ours.suffix().isEmpty() ? QString() : u'.' + ours.suffix());
    QFile::rename(uninstallerPath(), installDir_ + asideName);
    QFile::rename(product, uninstallerPath());
    const QString from = u'/' + kProductUninstaller;
    const qsizetype at = iniText.indexOf(from);
    if (at >= 0) {
        iniText.replace(at, from.size(), u'/' + asideName);
    }
}

void Installation::finish() {
    if (!enteredInstallFolder_) {
        enterInstallFolder();
    }
    QStringList made;
    for (const FileKindRow& row : kFileKinds) {
        const QString program = below(installDir_, QString::fromUtf16(row.program));
        // An association with a program the package did not install would open nothing.
        if (QFileInfo(program).isFile()) {
            made += platform_.registerFileKind({QString::fromUtf16(row.extension), program,
                                                below(installDir_, QString::fromUtf16(row.icon)),
                                                QString::fromUtf16(row.typeName),
                                                QString::fromUtf16(row.description)});
        }
    }
    QFile iniFile(iniPath());
    // Read as plain text so renameProductUninstaller can edit it before parsing; a missing or
    // unreadable file gives empty text.
    QString iniText =
        iniFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(iniFile.readAll()) : QString();
    iniFile.close();
    renameProductUninstaller(iniText);
    if (QFileInfo(installDir_ + kFontFile).isFile()) {
        const QString font = platform_.installFont(installDir_ + kFontFile);
        if (!font.isEmpty()) {
            made.append(font);
        }
    }
    made += platform_.addContextCommand(QString::fromUtf16(kContextExtension),
                                        QString::fromUtf16(kContextLabel),
                                        installDir_ + QString::fromUtf16(kContextProgram));
    // What the finishing actions made is listed after the rest, so the uninstaller removes it.
    IniFile ini = IniFile::parse(iniText);
    // Numbering continues after the existing keys: with 40 uninstall keys the first new one is 41.
    int n = int(ini.keys(u"uninstall"_qs).size());
    for (const QString& f : made) {
        ini.setValue(u"uninstall"_qs, QString::number(++n), f);
    }
    ini.save(iniPath());
}

}  // namespace inst
