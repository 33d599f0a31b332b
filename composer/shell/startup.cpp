/*
 * Runs the program's start-up. It refuses a second copy, installs the digit font, creates the
 * shared print job, builds the main window and shows the splash modally. After the splash it fills
 * the font lists and the status bar. runComposer then shows the window and runs the event loop,
 * mapping the window's exit request to exit code 0. A refused start also returns 0, without
 * entering the loop.
 */
#include "composer/shell/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "composer/platform/ui/dialogs.h"
#include "composer/platform/system/services.h"
#include "composer/printing/print_job.h"
#include "composer/shell/main_window.h"
#include "composer/shell/maker_info.h"
#include "composer/shell/splash_window.h"

namespace cm {

void StartupPorts::defaultRunSplash(SplashWindow& splash) { splash.exec(); }

std::unique_ptr<MainWindow> startMainWindow(StartupPorts& ports) {
    Services& services = ports.services;
    // The marker is checked first, so a second copy shows only the warning and builds nothing.
    if (!ports.takeInstanceMarker()) {
        services.dialogs.message(nullptr, QStringLiteral("请不要重复运行本程序！"),
                                 MessageIcon::Exclamation);
        return nullptr;
    }
    ports.installDigitFont();
    // The process-wide records exist, empty, before the first window.
    printJob();

    // The window is built before the splash runs but is not shown until runComposer.
    auto window = std::make_unique<MainWindow>(services, ports.random);
    {
        // The inner block destroys the splash as soon as it has closed, before the window is
        // filled.
        SplashWindow splash(readMakerInfo(services.settings));
        ports.runSplash(splash);
    }
    // The font lists and the status text are written only after the splash has closed.
    window->fillFontLists(ports.fontFamilies());
    window->writeStatusBar();
    return window;
}

int runComposer(StartupPorts& ports) {
    std::unique_ptr<MainWindow> window = startMainWindow(ports);
    if (!window) {
        return 0;
    }
    QObject::connect(window.get(), &MainWindow::exitRequested, qApp,
                     [] { QCoreApplication::exit(0); });
    window->show();
    return QApplication::exec();
}

bool installQtTranslations(QCoreApplication& app) {
    // Parenting the translator to the app ties its lifetime to the application. A translator that
    // fails to load is deleted here instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // The result is whatever installTranslator reports, so a loaded translation can still give
    // false.
    return QCoreApplication::installTranslator(translator);
}

}  // namespace cm
