/*
 * Gates the library window behind three checks: the query window must be closed, the codes must
 * not already be stored, and the login password must be right. manageLibrary, addComposedCode and
 * addBatch each refuse while the query window is open, reuse an open library window where they
 * can, and otherwise run loginAndOpenLibrary. That method checks the password through a
 * PasswordStore, opens a LibraryWindow and hands it the composed code or the batch rows. The
 * RecordDatabase in db_ is shared by the duplicate checks, the password store and the library
 * window. Each duplicate check closes the product table again before the login starts.
 */
#include "composer/library/library_host.h"

#include <QFileInfo>
#include <QWidget>

#include "composer/batch/code_list.h"
#include "composer/library/batch_records.h"
#include "composer/library/composer_port.h"
#include "composer/library/library_texts.h"
#include "composer/library/library_window.h"
#include "composer/library/password_store.h"
#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/dialogs.h"

namespace cm {

namespace {

// Both password inputs use this prompt, with a hint about the default password appended while one
// applies.
const QString kPasswordPrompt = QStringLiteral("请输入密码：");
const QString kWrongPassword = QStringLiteral("密码错误！");

}  // namespace

// db_ starts with no table open; each check opens the product table or the password store on
// demand and closes it again.
LibraryHost::LibraryHost(Services& services, ComposerPort& composer, QObject* parent)
    : QObject(parent),
      services_(services),
      composer_(composer),
      folder_(DataFolder::ofRunFolder(services.runFolder)),
      db_(std::make_unique<RecordDatabase>()) {}

// window_ is a QPointer, so data() is null once the window has closed and deleted itself through
// WA_DeleteOnClose; deleting null does nothing.
LibraryHost::~LibraryHost() { delete window_.data(); }

LibraryWindow* LibraryHost::libraryWindow() const { return window_; }

// Returns the flag itself, so each caller can return at once; the warning is parented to the
// composer window.
bool LibraryHost::refusedForQueryWindow() {
    if (queryWindowOpen_) {
        services_.dialogs.message(composer_.composerWindow(), kCloseQueryWindowFirst,
                                  MessageIcon::Exclamation);
    }
    return queryWindowOpen_;
}

// The composer window is minimized after the library window is raised, leaving the library window
// in front.
void LibraryHost::bringLibraryForward() {
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
    composer_.composerWindow()->showMinimized();
}

void LibraryHost::manageLibrary() {
    if (refusedForQueryWindow()) {
        return;
    }
    if (window_) {
        bringLibraryForward();
        return;
    }
    loginAndOpenLibrary(LibraryPurpose::Browse);
}

void LibraryHost::addComposedCode() {
    if (refusedForQueryWindow()) {
        return;
    }
    if (window_) {
        bringLibraryForward();
        // An open window gets the current composed code directly: the completeness and duplicate
        // checks below run only before a first opening.
        window_->showComposedCode(composer_.composedCode(), composer_.composedKind());
        return;
    }
    // An incomplete code does nothing and shows no message.
    if (!composer_.composedCodeComplete()) {
        return;
    }
    const QString code = composer_.composedCode();
    QWidget* parent = composer_.composerWindow();
    if (!openProductTable(*db_, folder_, services_.settings)) {
        services_.dialogs.message(parent, kTableOpenFailedRetry, MessageIcon::Stop);
        return;
    }
    // The lookup goes through the code index from the first record. The table is closed whatever
    // the result, so no product table stays open when the message shows or the login starts.
    db_->setCurrentIndex(kCodeIndexName);
    db_->firstRecord();
    const bool stored = db_->findByIndex(code);
    db_->closeTable(kProductAlias);
    if (stored) {
        services_.dialogs.message(parent,
                                  code + QStringLiteral(" 已经存在，便于管理请不要重复添加！"),
                                  MessageIcon::Exclamation);
        return;
    }
    loginAndOpenLibrary(LibraryPurpose::AddComposed);
}

void LibraryHost::addBatch() {
    if (refusedForQueryWindow()) {
        return;
    }
    CodeList& list = composer_.batchList();
    // With a library window already open, or an empty batch list, the batch button does nothing;
    // unlike addComposedCode, it does not bring the window forward.
    if (window_ || list.rowCount() == 0) {
        return;
    }
    QWidget* parent = composer_.composerWindow();
    if (!openProductTable(*db_, folder_, services_.settings)) {
        services_.dialogs.message(parent, kTableOpenFailedRetry, MessageIcon::Stop);
        return;
    }
    db_->setCurrentIndex(kCodeIndexName);
    // The indexes are refreshed before the scan looks up each code of the list.
    db_->updateIndexes();
    // A repeat within the list only warns, and the addition goes on. Any count of already stored
    // codes shows the second message and stops the addition.
    const BatchScan scan = uncheckStoredCodes(*db_, list);
    if (scan.repeatedCode) {
        services_.dialogs.message(
            parent, QStringLiteral("由于编制的条码是重复的，便于管理实际只添加一条记录！"),
            MessageIcon::Exclamation);
    }
    db_->closeTable(kProductAlias);
    if (scan.stored > 0) {
        services_.dialogs.message(
            parent,
            QString::number(scan.stored) +
                QStringLiteral(" 个条码已经在库中存在，便于管理请不要重复添加！\n"
                               "系统已经取消重复的选择！"),
            MessageIcon::Exclamation);
        return;
    }
    loginAndOpenLibrary(LibraryPurpose::AddBatch);
}

bool LibraryHost::loginAndOpenLibrary(LibraryPurpose purpose) {
    // Adding a composed code with no typed digits returns false before any prompt.
    if (purpose == LibraryPurpose::AddComposed && composer_.typedDigits().trimmed().isEmpty()) {
        return false;
    }
    QWidget* parent = composer_.composerWindow();
    // The default-password hint appears only when ensurePasswordStore has just created the store.
    const StoreState state = ensurePasswordStore(folder_, services_.settings, services_.runFolder);
    const QString hint = state == StoreState::Created
                             ? QStringLiteral("(默认") + initialLoginPassword(services_.settings) +
                                   QStringLiteral("，请登陆后更改！)")
                             : QString();
    bool right = false;
    {
        PasswordStore store(*db_, folder_, services_.settings);
        if (!store.isOpen()) {
            services_.dialogs.message(parent,
                                      QStringLiteral("管理员密码库损坏，请与Norvane科技联系！"),
                                      MessageIcon::Stop);
            return false;
        }
        const std::optional<QString> typed =
            services_.dialogs.input(parent, kPasswordPrompt + hint, kCaption, {}, true);
        // A cancelled input returns false with no message.
        if (!typed) {
            return false;
        }
        right = store.loginMatches(*typed);
    }
    if (!right) {
        services_.dialogs.message(parent, kWrongPassword, MessageIcon::Stop);
        return false;
    }
    // A failed openLibrary yields nullptr, and the login then counts as not opened.
    LibraryWindow* window = openLibraryWindow();
    if (!window) {
        return false;
    }
    if (purpose == LibraryPurpose::AddComposed) {
        window->showComposedCode(composer_.composedCode(), composer_.composedKind());
    } else if (purpose == LibraryPurpose::AddBatch) {
        window->addBatchRows(composer_.batchList());
    }
    return true;
}

LibraryWindow* LibraryHost::openLibraryWindow() {
    // Because of WA_DeleteOnClose, closing the window nulls window_, so the next manageLibrary
    // opens a new one. window_ is set before openLibrary runs.
    auto* window = new LibraryWindow(services_, *db_, composer_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    if (!window->openLibrary()) {
        return nullptr;
    }
    return window_;
}

bool LibraryHost::checkQueryPassword(QWidget* parent) {
    // Without a password store file, this returns false with no prompt; unlike the login, it never
    // creates the store.
    if (!QFileInfo::exists(folder_.passwordStore())) {
        return false;
    }
    PasswordStore store(*db_, folder_, services_.settings);
    if (!store.isOpen()) {
        services_.dialogs.message(parent, QStringLiteral("管理员密码库损坏，请与软件作者联系！"),
                                  MessageIcon::Stop);
        return false;
    }
    // The default query password is shown only while the query password is still the initial one.
    const QString hint = store.queryIsInitial()
                             ? QStringLiteral("(默认") + initialQueryPassword(services_.settings) +
                                   QStringLiteral("，请管理员更改！)")
                             : QString();
    const std::optional<QString> typed =
        services_.dialogs.input(parent, kPasswordPrompt + hint, kCaption, {}, true);
    if (!typed) {
        return false;
    }
    if (!store.queryMatches(*typed)) {
        services_.dialogs.message(parent, kWrongPassword, MessageIcon::Stop);
        return false;
    }
    return true;
}

}  // namespace cm
