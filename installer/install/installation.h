#pragma once
// The installation itself, onto the platform port: the payload written into the install folder
// with progress and stop, the Start-menu entries, the uninstaller and uninstall.ini; then the
// finishing actions once the wizard closes.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "installer/install/ini_file.h"
#include "installer/package/package_loader.h"

class QFile;

namespace inst {

class InstallerPlatform;
class SetupLibrary;
struct PayloadPlan;
class PayloadReader;

struct InstallHooks {
    // The file being written and the progress bar's value, 0 to 100.
    std::function<void(const QString& path, int percent)> progress;
    // Lets pending window events run; true when a stop was asked and quitting confirmed.
    std::function<bool()> quitRequested;
};

enum class InstallOutcome { Installed, Quit, Failed };

// Where the installer finds what it copies besides the package.
struct InstallerFolders {
    // The working folder: files the package copies rather than carries; the uninstaller when
    // none stands beside the installer.
    QString working;
    // The installer's own folder, where our uninstaller is looked for first.
    QString program;
};

class Installation {
public:
    Installation(const LoadedPackage& package, InstallerPlatform& platform, SetupLibrary& setup,
                 InstallerFolders folders);
    ~Installation();

    // folder: a non-empty typed folder (typedInstallFolder) as a folder of this system.
    InstallOutcome run(const QString& folder, const InstallHooks& hooks);
    // The message of a failed run, naming the file.
    const QString& failure() const { return failure_; }
    // Ends with "/" once the run has begun.
    const QString& installDir() const { return installDir_; }
    const QString& mainProgram() const { return mainProgram_; }

    // The Finish button makes the install folder the working folder before the finishing
    // actions, which then leave it.
    void enterInstallFolder();
    void finish();

    static QString uninstallEntryKey(const QString& productName);

private:
    bool checkAndOpen(QFile& package, PayloadPlan& plan);
    void createInstallPath(const QString& folder);
    InstallOutcome writeFiles(PayloadReader& reader, const PayloadPlan& plan,
                              const InstallHooks& hooks);
    InstallOutcome writeTree(PayloadReader& reader, const PayloadPlan& plan,
                             const InstallHooks& hooks);
    bool writeFile(const QString& path, const QByteArray& content);
    bool makeParentFolders(const QString& path);
    bool registerProduct();
    void makeStartMenuEntries();
    bool copyUninstaller();
    void completeUninstallList();
    void registerUninstall();
    bool fail(const QString& message);
    void addRemoval(const QString& path);
    QString uninstallerPath() const;
    QString iniPath() const;
    void renameProductUninstaller(QString& iniText);

    const LoadedPackage& package_;
    InstallerPlatform& platform_;
    SetupLibrary& setup_;
    InstallerFolders folders_;

    QString installDir_;
    QString mainProgram_;
    QString programsFolder_;
    QStringList installedFiles_;
    QStringList createdPackageFolders_;
    // Newest first.
    QStringList createdInstallFolders_;
    int removals_ = 0;
    bool uninstallShortcutMade_ = false;
    bool enteredInstallFolder_ = false;
    IniFile ini_;
    QString failure_;
};

}  // namespace inst
