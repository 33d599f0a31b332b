#pragma once
// Stand-ins for the system services the shell talks to, and a main window built on them.

#include <QComboBox>
#include <QHash>
#include <QTest>
#include <memory>
#include <vector>

#include "composer/batch/random_source.h"
#include "composer/platform/system/services.h"
#include "composer/shell/main_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm::test {

class FixedClock final : public Clock {
public:
    QDate day{2011, 3, 7};
    QDate today() const override { return day; }
};

class MemorySettings final : public SettingsStore {
public:
    QVariant value(const QString& key, const QVariant& fallback) const override {
        return values.value(key, fallback);
    }
    void setValue(const QString& key, const QVariant& value) override { values.insert(key, value); }
    QHash<QString, QVariant> values;
};

class RecordingLauncher final : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool startProgram(const QString& program, const QStringList& arguments) override {
        starts.push_back({program, arguments});
        return true;
    }
    bool openDocument(const QString& fileOrUrl) override {
        documents.push_back(fileOrUrl);
        return opens;
    }
    bool opens = true;  // false: no program for any document
    std::vector<Start> starts;
    QStringList documents;
};

class NamedPrinter final : public PrinterDirectory {
public:
    QString name = QStringLiteral("Office LaserJet");
    QString defaultPrinterName() const override { return name; }
};

// Always the lowest position: the shuffle becomes deterministic.
class LowestRandom final : public RandomSource {
public:
    int between(int low, int) override { return low; }
};

// Everything a main window needs, owned together.
struct ShellRig {
    TempRunFolder folder;
    ScriptedDialogs dialogs;
    FixedClock clock;
    MemorySettings settings;
    RecordingLauncher launcher;
    NamedPrinter printers;
    LowestRandom random;
    Services services{dialogs, clock, settings, launcher, printers, folder.path()};

    std::unique_ptr<MainWindow> makeWindow() {
        auto window = std::make_unique<MainWindow>(services, random);
        // No job ever reaches a real printer from a test.
        window->setPrinterFactory([] { return std::unique_ptr<PrintTarget>(); });
        return window;
    }
};

// Types text of any script, one key event per character, as an input method delivers it.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Chooses an item of a drop-down list with the keyboard, as a user does.
inline void chooseItem(QComboBox* box, int index) {
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
}

inline std::vector<QString> messageTexts(const ScriptedDialogs& dialogs) {
    std::vector<QString> texts;
    for (const auto& m : dialogs.messages()) {
        texts.push_back(m.text);
    }
    return texts;
}

template <typename W>
W* child(QWidget& parent, const char* name) {
    return parent.findChild<W*>(QString::fromUtf8(name));
}

}  // namespace cm::test
