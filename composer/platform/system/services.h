#pragma once
// Small ports onto the operating system. Windows receive a Services bundle; tests pass fakes.

#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cm {

class Dialogs;

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

// Named values that outlive the process: the registry on Windows, an INI file elsewhere.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QVariant value(const QString& key, const QVariant& fallback = {}) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
};

// Starts programs and opens documents with argument lists, never through a shell string.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // A file with its associated program, or an address in the user's browser. False when no
    // program could be started for it.
    virtual bool openDocument(const QString& fileOrUrl) = 0;
};

// What the user is told when openDocument finds no program for a file.
inline QString noProgramMessage(const QString& path) {
    return QStringLiteral("没有可以打开此文件的程序：\n") + QDir::toNativeSeparators(path);
}

class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;
    // Empty when the system has no printer.
    virtual QString defaultPrinterName() const = 0;
};

struct Services {
    Dialogs& dialogs;
    Clock& clock;
    SettingsStore& settings;
    Launcher& launcher;
    PrinterDirectory& printers;
    QString runFolder;  // the folder that holds the program file
};

}  // namespace cm
