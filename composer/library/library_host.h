#pragma once
// The library as the main window reaches it: "条码库管理" (超级按钮7), the two "加入条码库"
// buttons (超级按钮11, 超级按钮8), the login before the library window opens, and the query
// password the query window asks. It owns the record database the library windows share and
// the one library window.

#include <QObject>
#include <QPointer>
#include <memory>

#include "composer/library/data_folder.h"

class QWidget;

namespace cm {

class ComposerPort;
class LibraryWindow;
class RecordDatabase;
struct Services;

enum class LibraryPurpose { Browse, AddComposed, AddBatch };

class LibraryHost final : public QObject {
    Q_OBJECT
public:
    LibraryHost(Services& services, ComposerPort& composer, QObject* parent = nullptr);
    ~LibraryHost() override;

    // "条码库管理".
    void manageLibrary();
    // "加入条码库" of the single tab.
    void addComposedCode();
    // "加入条码库" of the batch tab.
    void addBatch();

    // Asks the login password (creating the password store on first use) and, when it is
    // right, opens the library window for the purpose. True when the window opened.
    bool loginAndOpenLibrary(LibraryPurpose purpose);
    // Asks the query password; true when it is right. Leaves no table current.
    bool checkQueryPassword(QWidget* parent);

    // The open library window, or nullptr.
    LibraryWindow* libraryWindow() const;
    // Set by the query window while it is open: the library refuses to open meanwhile.
    void setQueryWindowOpen(bool open) { queryWindowOpen_ = open; }
    bool queryWindowOpen() const { return queryWindowOpen_; }
    RecordDatabase& database() { return *db_; }
    const DataFolder& dataFolder() const { return folder_; }

private:
    bool refusedForQueryWindow();
    void bringLibraryForward();
    LibraryWindow* openLibraryWindow();

    Services& services_;
    ComposerPort& composer_;
    DataFolder folder_;
    std::unique_ptr<RecordDatabase> db_;
    QPointer<LibraryWindow> window_;
    bool queryWindowOpen_ = false;
};

}  // namespace cm
