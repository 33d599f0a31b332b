// installer: installs one product from the package data file named on its command line.
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "installer/install/setup_library.h"
#include "installer/package/package_loader.h"
#include "installer/platform/linux_platform.h"
#include "installer/ui/installer_dialogs.h"
#include "installer/wizard/installer_window.h"
#include "installer/wizard/wizard_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    inst::QtInstallerDialogs dialogs;
    // Arguments after the program name are passed to the loader; when it fails, its error is shown
    // without a parent window and the exit code is 1.
    const inst::PackageLoad load = inst::loadPackage(app.arguments().mid(1));
    if (!load.package) {
        dialogs.message(nullptr, load.error, inst::MessageKind::Error);
        return 1;
    }
    const inst::LoadedPackage& package = *load.package;
    const inst::PackageHeader& header = package.header;
    inst::applySkin(header);

    inst::LinuxPlatform platform(inst::LinuxFolders::fromEnvironment());
    inst::LoadedSetupLibrary setup(QCoreApplication::applicationDirPath());
    inst::InstallerWindow background(header);
    background.move(0, 0);
    // The background window covers the primary screen from its top-left corner.
    background.resize(QGuiApplication::primaryScreen()->size());

    // The working folder is the current folder at start and the program folder the executable's;
    // the uninstaller is looked for in the program folder first.
    inst::WizardPorts ports{
        platform, setup, dialogs, {QDir::currentPath(), QCoreApplication::applicationDirPath()}};
    inst::WizardWindow wizard(package, ports, header.wizardOnly,
                              header.wizardOnly ? nullptr : &background);
    int exitCode = 0;
    // The exit code follows the wizard's failure state when it ends, so a failed install exits
    // with 1.
    QObject::connect(&wizard, &inst::WizardWindow::ended, [&] {
        exitCode = wizard.failed() ? 1 : 0;
        QCoreApplication::exit(exitCode);
    });
    // Wizard-only packages show no background; otherwise the wizard is modal over it.
    if (!header.wizardOnly) {
        background.show();
        wizard.setModal(true);
    }
    wizard.show();
    return app.exec();
}
