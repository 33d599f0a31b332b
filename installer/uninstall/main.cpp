// uninstall: removes what the installer listed in uninstall.ini of this program's folder, after
// asking. "--yes" answers the question for scripts.
#include <QApplication>
#include <QDir>

#include "installer/platform/linux_platform.h"
#include "installer/ui/installer_dialogs.h"
#include "installer/uninstall/uninstall_plan.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    inst::QtInstallerDialogs dialogs;
    const auto plan = inst::readUninstallPlan(QCoreApplication::applicationDirPath());
    if (!plan) {
        dialogs.message(nullptr, u"找不到卸载信息文件 uninstall.ini。"_qs,
                        inst::MessageKind::Error);
        return 1;
    }
    const bool asked = app.arguments().contains(u"--yes"_qs);
    if (!asked &&
        !dialogs.message(
            nullptr, u"确定要从您的计算机中删除“"_qs + plan->productName + u"”及其所有组件吗？"_qs,
            inst::MessageKind::Question)) {
        return 0;
    }
    inst::LinuxPlatform platform(inst::LinuxFolders::fromEnvironment());
    // Folders that still hold the user's own files stay, as they should.
    inst::uninstall(*plan, platform);
    return 0;
}
