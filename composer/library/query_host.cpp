/*
 * Opens the query window for the main window and keeps at most one. The window is deleted on
 * close; the QPointer window_ becomes null then, and the closed signal clears the library host's
 * flag and restores the main window.
 */
#include "composer/library/query_host.h"

#include "composer/library/library_host.h"
#include "composer/library/query_window.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/dialogs.h"

namespace cm {

QueryHost::QueryHost(Services& services, LibraryHost& library, QWidget* composerWindow,
                     QObject* parent)
    : QObject(parent), services_(services), library_(library), composer_(composerWindow) {}

void QueryHost::openQuery() {
    if (library_.libraryWindow()) {
        services_.dialogs.message(composer_, QStringLiteral("请先退出条码库管理窗口！！"),
                                  MessageIcon::Exclamation);
        return;
    }
    // An open window is shown again instead of a second one being made.
    if (window_) {
        window_->showNormal();
        window_->raise();
        composer_->showMinimized();
        return;
    }
    auto* window = new QueryWindow(services_, library_.database(), [this](QWidget* over) {
        return library_.checkQueryPassword(over);
    });
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QueryWindow::closed, this, [this] {
        library_.setQueryWindowOpen(false);
        composer_->showNormal();
    });
    // On failure start has already shown its message; window_ stays null and the main window is
    // not minimized.
    if (!window->start()) {
        return;
    }
    window_ = window;
    library_.setQueryWindowOpen(true);
    composer_->showMinimized();
}

}  // namespace cm
