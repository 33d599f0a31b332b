// The setup library for Linux, loaded by the installer by name: menu, desktop and uninstall
// entries for reg, nothing to register for regocx, a folder dialog for ViewDir.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <cstring>

#include "installer/install/ini_file.h"
#include "installer/platform/linux_platform.h"

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int regocx(const char*, const char*) {
    // No ActiveX controls on this system.
    return 0;
}

__attribute__((visibility("default"))) void reg(const char* productName, const char* installDir,
                                                const char* mainProgram, int startMenu, int desktop,
                                                int uninstall) {
    const QString product = text(productName);
    const QString folder = text(installDir);
    const QString program = text(mainProgram);
    inst::LinuxPlatform platform(inst::LinuxFolders::fromEnvironment());
    QStringList made;
    auto shortcut = [&](const QString& at) {
        if (QFileInfo(at).dir().exists() && platform.createShortcut(at, program)) {
            made.append(platform.shortcutFile(at));
        }
    };
    if (startMenu && !program.isEmpty()) {
        QDir().mkpath(platform.programsFolder());
        shortcut(platform.programsFolder() + product);
    }
    if (desktop && !program.isEmpty()) {
        shortcut(platform.desktopFolder() + u'/' + product);
    }
    if (uninstall) {
        platform.registerUninstall(product, program + u",-0"_qs,
                                   folder + platform.uninstallerName());
        made.append(platform.uninstallEntryFile(product));
    }
    // Listed in the install folder's uninstall.ini, so the uninstaller removes them too.
    const QString iniPath = QDir(folder).filePath(u"uninstall.ini"_qs);
    auto ini = inst::IniFile::load(iniPath);
    if (!ini || made.isEmpty()) {
        return;
    }
    int n = int(ini->keys(u"setup"_qs).size());
    for (const QString& f : made) {
        ini->setValue(u"setup"_qs, QString::number(++n), f);
    }
    ini->save(iniPath);
}

__attribute__((visibility("default"))) void ViewDir(void* owner, const char* prompt, char* buffer) {
    buffer[0] = '\0';
    QWidget* parent = owner ? QWidget::find(reinterpret_cast<WId>(owner)) : nullptr;
    const QByteArray chosen =
        QFileDialog::getExistingDirectory(parent, text(prompt), QDir::homePath()).toUtf8();
    // A path that does not fit the 256-byte buffer is not cut: nothing is chosen.
    if (chosen.size() < 256) {
        std::memcpy(buffer, chosen.constData(), size_t(chosen.size()) + 1);
    }
}
}
