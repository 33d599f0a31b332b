// codemaker: the composer program. It reads no arguments.
#include <QApplication>
#include <QFontDatabase>

#include "composer/batch/random_source.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/system/digit_font.h"
#include "composer/platform/system/instance_lock.h"
#include "composer/platform/system/printer_directory.h"
#include "composer/platform/system/settings_store.h"
#include "composer/platform/system/system_launcher.h"
#include "composer/shell/startup.h"

int main(int argc, char** argv) {
    // The application object must exist before the translations, font substitutions and font
    // database are used.
    QApplication app(argc, argv);
    cm::installQtTranslations(app);
    cm::installFontSubstitutions();

    // The executable's folder serves as the run folder, both for the services and for setting up
    // the digit font.
    const QString runFolder = QCoreApplication::applicationDirPath();
    cm::QtDialogs dialogs;
    cm::SystemClock clock;
    cm::QtSettingsStore settings;
    cm::SystemLauncher launcher;
    cm::SystemPrinterDirectory printers;
    // Services holds references to these local objects, which outlive runComposer because it
    // returns before main does.
    cm::Services services{dialogs, clock, settings, launcher, printers, runFolder};
    cm::ClockSeededRandom random;
    cm::InstanceLock marker;

    // Startup steps are passed as callables so that runComposer decides when they run: acquiring
    // the instance lock, setting up the digit font from the run folder and the system font
    // folders, and listing font families.
    cm::StartupPorts ports{
        services,
        random,
        [&marker] { return marker.acquire(); },
        [&runFolder] { cm::setUpDigitFont(runFolder, cm::systemFontFolders()); },
        [] { return QFontDatabase::families(); },
    };
    // runComposer's result becomes the process exit code.
    return cm::runComposer(ports);
}
