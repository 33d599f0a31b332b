#pragma once
// The main window's "查询条码库" (超级按钮10): the query window, never together with the library
// window, with the main window minimized while it is open.

#include <QObject>
#include <QPointer>

#include "composer/library/query_window.h"

namespace cm {

class LibraryHost;
struct Services;

class QueryHost final : public QObject {
    Q_OBJECT
public:
    QueryHost(Services& services, LibraryHost& library, QWidget* composerWindow,
              QObject* parent = nullptr);

    // Refuses while the library window is open; shows an open query window in normal size, or
    // opens a new one.
    void openQuery();
    QueryWindow* queryWindow() const { return window_; }

private:
    Services& services_;
    LibraryHost& library_;
    QWidget* composer_;
    QPointer<QueryWindow> window_;
};

}  // namespace cm
