#pragma once
// Runs the built codemaker-cli as a user would: its own process, no display, a user who changed
// no setting, inside a temporary working folder.

#include <QByteArray>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>

#include "composer/platform/system/digit_font.h"

namespace cm {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliBinary {
public:
    static QString program() { return QStringLiteral(CODEMAKER_RUN_FOLDER "/codemaker-cli"); }

    bool isValid() const { return dir_.isValid(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The settings file of the user the program runs as.
    QString settingsPath() const {
        return dir_.filePath(QStringLiteral("config/codemaker/codemaker.ini"));
    }

    CliRun run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start(program(), arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private:
    QTemporaryDir dir_;
};

// The resolution the main window's preview has on this (offscreen) screen: whole logical dots
// per inch times the pixel ratio, and the faces the program registers at start-up.
inline double windowScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return qRound(screen->logicalDotsPerInchX()) * screen->devicePixelRatio();
}

// The print window's preview page: the window's logical resolution.
inline int windowLogicalDpi() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

inline void registerProgramFonts() {
    installFontSubstitutions();
    setUpDigitFont(QStringLiteral(CODEMAKER_RUN_FOLDER), systemFontFolders());
}

}  // namespace cm
