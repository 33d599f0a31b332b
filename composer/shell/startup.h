#pragma once
// From process start to a running main window, with every system service injected so tests can
// drive the whole sequence.

#include <QStringList>
#include <functional>
#include <memory>

class QCoreApplication;

namespace cm {

class MainWindow;
class RandomSource;
class SplashWindow;
struct Services;

struct StartupPorts {
    Services& services;
    RandomSource& random;
    // Takes the single-instance marker for the life of the process; false when another copy
    // holds it.
    std::function<bool()> takeInstanceMarker;
    // Writes the carried digit font into the run folder when missing and registers it; silent.
    std::function<void()> installDigitFont;
    std::function<QStringList()> fontFamilies;
    // Shows the splash modally and returns once it has closed.
    std::function<void(SplashWindow&)> runSplash = defaultRunSplash;

    static void defaultRunSplash(SplashWindow& splash);
};

// The main window, started up; nullptr when another copy runs (the user has been told).
std::unique_ptr<MainWindow> startMainWindow(StartupPorts& ports);

// Start-up, the event loop and the exit code of the whole program.
int runComposer(StartupPorts& ports);

// Qt's own dialogs in Chinese. False when the translation is not installed.
bool installQtTranslations(QCoreApplication& app);

}  // namespace cm
