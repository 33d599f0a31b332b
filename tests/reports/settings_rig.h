/*
 * Builds a report settings window for tests over a small library list shown in a table. It also
 * supplies scripted dialogs, a fixed clock, a settings file in a temporary folder, and launcher
 * and printer fakes, all bundled into one Services value. The constructor only lays out the
 * library widget; open creates the settings window over it and must run before find. The members
 * are declared in dependency order: the folder before the settings file inside it, and every fake
 * before the Services that refers to them. The destructor removes the settings window and any
 * current preview window before those members go.
 */
#pragma once
// A report settings window over a stand-in library list, with scripted dialogs and a settings
// file of its own.

#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/support/quiet_services.h"
#include "composer/platform/system/services.h"
#include "composer/platform/system/settings_store.h"
#include "composer/reports/report_settings_window.h"
#include "tests/reports/library_list.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm::test {

class MarchSeventh final : public Clock {
public:
    // Returns a fixed day, so any date the code shows is the same on every run.
    QDate today() const override { return QDate(2011, 3, 7); }
};

struct SettingsRig {
    // Uses three numbered rows by default. The table view is parented to library and placed in its
    // layout, so library owns it.
    explicit SettingsRig(const QList<QStringList>& rows = numberedRows(3))
        : list(libraryList(rows)) {
        view = new QTableView(&library);
        view->setModel(list.get());
        QFont font = view->font();
        // Pins the view's font at 9 points instead of the platform default.
        font.setPointSize(9);
        view->setFont(font);
        (new QVBoxLayout(&library))->addWidget(view);
    }
    ~SettingsRig() {
        // The QPointer is null if the window was already deleted, so the window is deleted only
        // while it still exists.
        if (window) {
            delete window.data();
        }
        // A preview window still current at this point is deleted too, so it does not outlive the
        // rig.
        if (ReportPreviewWindow* generator = ReportPreviewWindow::current()) {
            delete generator;
        }
    }

    ReportSettingsWindow& open(const QString& title = QString(), const QString& header = QString(),
                               const QString& footer = QString(),
                               const QString& remark = QString()) {
        // The library widget is passed as parent and the list as data. The returned window is kept
        // in a QPointer for find and for the destructor.
        window = openReportSettings(&library, *list, title, header, footer, remark, services);
        return *window;
    }

    template <typename W>
    W* find(const char* name) const {
        return window->findChild<W*>(QString::fromUtf8(name));
    }

    TempRunFolder folder;
    ScriptedDialogs dialogs;
    MarchSeventh clock;
    // The settings file lives in the temporary folder, so each rig starts from settings of its
    // own.
    QtSettingsStore settings{folder.filePath(QStringLiteral("codemaker.ini"))};
    NoLauncher launcher;
    NoPrinters printers;
    // Services holds references to the members above, which is why they are declared before it.
    Services services{dialogs, clock, settings, launcher, printers, folder.path()};
    std::unique_ptr<QStandardItemModel> list;
    QWidget library;
    QTableView* view = nullptr;
    QPointer<ReportSettingsWindow> window;
};

}  // namespace cm::test
