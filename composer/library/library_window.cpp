/*
 * Builds the library window around the shared RecordDatabase: the form and the password side panel
 * on top, the list model and view below, a status bar and a progress window. Every command that
 * touches the table reaches it through useProductTable, directly or through seek or recordCount,
 * so the product table and its code index are current first. It then writes through db_ and
 * repeats the change in the list model and the status text. Long runs hold busy_ through a
 * BusyScope, and while it is set row choosing and closing do nothing. The picture file a record
 * owns is kept in formPicture_ until the record is written, and is removed once the record loses
 * it.
 */
#include "composer/library/library_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "composer/batch/code_list.h"
#include "composer/library/batch_records.h"
#include "composer/library/composer_port.h"
#include "composer/library/library_form.h"
#include "composer/library/library_list_loader.h"
#include "composer/library/library_list_model.h"
#include "composer/library/library_list_view.h"
#include "composer/library/library_texts.h"
#include "composer/library/library_tool_panel.h"
#include "composer/library/load_progress_window.h"
#include "composer/library/password_panel.h"
#include "composer/library/picture_folder.h"
#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/ui/event_pump.h"
#include "composer/reports/report_settings_window.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// The one message shown when adding, modifying, deleting, clearing or a batch fails to write.
const QString kWriteFailed = QStringLiteral("条码库写入失败，请检查或稍后再试！");

// Converts both texts to std::string for isStandardCode; the kind name comes from the form's kind
// choice.
bool isStandard(const QString& code, const QString& kindName) {
    return isStandardCode(code.toStdString(), kindName.toStdString());
}

// Drops every whitespace character, not just the ends, so addRecord treats a code of only blanks
// such as " \t " as empty.
QString withoutBlanks(QString text) {
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// Busy for one scope: the flag drops however the scope is left.
class BusyScope {
public:
    // The constructor sets the flag and the destructor clears it, so early returns in clearLibrary
    // and addBatchRows still leave the window not busy.
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

LibraryWindow::LibraryWindow(Services& services, RecordDatabase& db, ComposerPort& composer,
                             QWidget* parent)
    : QWidget(parent),
      services_(services),
      db_(db),
      composer_(composer),
      folder_(DataFolder::ofRunFolder(services.runFolder)) {
    setObjectName(QStringLiteral("LibraryWindow"));
    setWindowTitle(QStringLiteral("条码库管理"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/pictures/app.png")));
    // The form's face at its size: a 13-digit code and a date text fit their columns whole.
    setFont(QFont(QStringLiteral("宋体"), 9));

    // Every child has this window as parent, so Qt deletes them with it; the model comes before
    // the view because the view takes it.
    model_ = new LibraryListModel(this);
    view_ = new LibraryListView(*model_, this);
    form_ = new LibraryForm(services_.clock.today(), this);
    tools_ = new PasswordPanel(services_, db_, folder_, this);
    progress_ = new LoadProgressWindow(this);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    statusBar_->setSizeGripEnabled(false);
    status_ = new QLabel(statusBar_);
    statusBar_->addWidget(status_, 1);

    // The layout must exist before buildTitle, which adds the title row to layout(), so the title
    // row is the first row, above the form.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 0);
    buildTitle();
    auto* top = new QHBoxLayout;
    top->addWidget(form_, 1);
    top->addWidget(tools_);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(statusBar_);

    listMenu_ = new QMenu(this);
    listMenu_->setObjectName(QStringLiteral("列表菜单"));
    connect(listMenu_->addAction(QStringLiteral("重新载入条码库")), &QAction::triggered, this,
            [this] { fillList(); });
    connect(listMenu_->addAction(QStringLiteral("清空条码库")), &QAction::triggered, this,
            &LibraryWindow::clearLibrary);
    // The context-menu position arrives in viewport coordinates and is mapped to the screen before
    // the menu pops up.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { listMenu_->popup(view_->viewport()->mapToGlobal(at)); });
    connect(view_, &LibraryListView::rowChosen, this, &LibraryWindow::chooseRow);

    // The form's buttons are found by their names; each name must match one the form created.
    connect(form_->button("添加"), &QPushButton::clicked, this, &LibraryWindow::addRecord);
    connect(form_->button("修改"), &QPushButton::clicked, this, &LibraryWindow::modifyRecord);
    connect(form_->button("删除"), &QPushButton::clicked, this, &LibraryWindow::deleteRecord);
    connect(form_->button("载入图片"), &QPushButton::clicked, this, &LibraryWindow::choosePicture);
    connect(form_->button("打印5"), &QPushButton::clicked, this, &LibraryWindow::printCode);
    connect(form_->button("打印1"), &QPushButton::clicked, this,
            [this] { openLibraryReport(this, *model_, services_); });

    // Wide enough for every column of the list at its width, and its scroll bar.
    int listWidth = 0;
    // Example: columns of 100, 120 and 80 give a width of 340 for the list, so the window starts
    // 380 wide.
    for (const LibraryColumn& column : kLibraryColumns) {
        listWidth += column.width;
    }
    resize(listWidth + 40, 720);
    // Created last because its constructor adds controls to the form and the side panel, which
    // must already exist.
    new LibraryToolPanel(*this);
}

LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::buildTitle() {
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Barwise 5.0__条码库管理"), this);
    title->setObjectName(QStringLiteral("标题标签"));
    QFont font = title->font();
    font.setPointSize(16);
    font.setBold(true);
    title->setFont(font);
    row->addWidget(title);
    row->addStretch();
    struct PictureButton {
        const char* name;
        const char* picture;
        const char* tip;
    };
    static constexpr PictureButton kButtons[] = {
        {"图形按钮1", ":/assets/pictures/minimise.png", "最小化"},
        {"图形按钮2", ":/assets/pictures/exit.png", "关闭"},
    };
    // Each button gets its object name from the table; the connects below find the buttons again
    // by those names.
    for (const PictureButton& made : kButtons) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(made.name));
        b->setIcon(QIcon(QString::fromLatin1(made.picture)));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(made.tip));
        row->addWidget(b);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(findChild<QToolButton*>(QStringLiteral("图形按钮1")), &QToolButton::clicked, this,
            &LibraryWindow::minimizeToComposer);
    connect(findChild<QToolButton*>(QStringLiteral("图形按钮2")), &QToolButton::clicked, this,
            &QWidget::close);
}

QString LibraryWindow::statusText() const { return status_->text(); }

void LibraryWindow::setStatusText(const QString& text) { status_->setText(text); }

// The && stops at the table, so the index is only set once "data" is current.
bool LibraryWindow::useProductTable() {
    return db_.setCurrentTable(kProductAlias) && db_.setCurrentIndex(kCodeIndexName);
}

// Gives 0 instead of failing when "data" is not open.
int LibraryWindow::recordCount() { return useProductTable() ? db_.recordCount() : 0; }

// The index lookup starts only after the first record is reached; any failing step makes the code
// count as not found.
bool LibraryWindow::seek(const QString& code) {
    return useProductTable() && db_.firstRecord() && db_.findByIndex(code);
}

// Closing every table first makes sure the product table opened here is the one later commands
// use.
bool LibraryWindow::openLibrary() {
    db_.closeAllTables();
    if (!openProductTable(db_, folder_, services_.settings)) {
        services_.dialogs.message(this, kTableOpenFailedReinstall, MessageIcon::Stop);
        close();
        return false;
    }
    show();
    composer_.composerWindow()->showMinimized();
    // The load pumps events, so the window is disabled to keep commands from starting in the
    // middle of it.
    setEnabled(false);
    loadWholeTable();
    setEnabled(true);
    activateWindow();
    setFocus();
    return true;
}

void LibraryWindow::fillList() { fillList(kLoadingLabel); }

void LibraryWindow::fillList(const QString& label) {
    model_->clear();
    loadWholeTable(label);
}

// The progress callback calls processEvents so the bar and status repaint, and that is why busy_
// is set for the whole scope. "data" is made current again after loading, before updateIndexes,
// because the loader may leave another table current.
void LibraryWindow::loadWholeTable(const QString& label) {
    BusyScope busy(busy_);
    useProductTable();
    progress_->start(label, db_.recordCount());
    const int count = loadRecordRows(db_, *model_, [this](int loaded) {
        progress_->setProgress(loaded);
        setStatusText(recordsLoadedStatus(loaded));
        QCoreApplication::processEvents();
    });
    useProductTable();
    db_.updateIndexes();
    progress_->finish();
    setStatusText(libraryLoadedStatus(count));
}

void LibraryWindow::showRows(std::vector<QStringList> rows) {
    model_->clear();
    model_->appendRows(std::move(rows));
}

// The form is filled even when the list, such as a search result, lacks the code; rowOfCode then
// gives -1 and no row is selected.
bool LibraryWindow::findByIndex(const QString& code) {
    if (!seek(code)) {
        return false;
    }
    loadRecordIntoForm();
    const int row = model_->rowOfCode(code);
    if (row >= 0) {
        view_->selectRow(row);
    }
    return true;
}

void LibraryWindow::loadRecordIntoForm() {
    // The picture is looked up by the record's code in the data folder, not by its picture field.
    const ProductRecord record = readProductRecord(db_);
    form_->showRecord(record);
    setFormPicture(findPicture(folder_, record.code));
}

void LibraryWindow::setFormPicture(const QString& name) {
    // The form shows a picture exactly when it holds one, so no command removes a picture that
    // is on show.
    formPicture_ = name;
    form_->showPicture(name.isEmpty() ? QString() : picturePath(folder_, name));
}

void LibraryWindow::chooseRow(int row) {
    // Clicks can arrive through processEvents during a load or batch; they are ignored then, as is
    // a negative row.
    if (busy_ || row < 0) {
        return;
    }
    if (seek(model_->code(row))) {
        loadRecordIntoForm();
        setStatusText(recordCountStatus(db_.recordCount()));
    }
}

void LibraryWindow::showComposedCode(const QString& code, BarcodeKind kind) {
    form_->chooseKind(kindIndex(kind));
    form_->setCode(code);
}

// Checks in order: code not blank, non-standard codes confirmed by the user, code not already
// stored, then written. A cancel or a failure at any step leaves the table unchanged.
void LibraryWindow::addRecord() {
    Dialogs& dialogs = services_.dialogs;
    const QString code = form_->code();
    if (withoutBlanks(code).isEmpty()) {
        dialogs.message(this, QStringLiteral("条码号码不得为空！"), MessageIcon::Exclamation);
        return;
    }
    if (!isStandard(code, form_->kindName()) &&
        dialogs.message(this, QStringLiteral("此号码不是标准商品条形码，您确认要添加吗？！"),
                        MessageIcon::Question, kCaption,
                        MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    // The duplicate check uses the trimmed code, so " 123" and "123" count as one code.
    if (seek(code.trimmed())) {
        dialogs.message(this,
                        code.trimmed() + QStringLiteral("条码已经存在，便于管理不要重复添加！"),
                        MessageIcon::Exclamation);
        return;
    }
    const ProductRecord record = form_->record(formPicture_);
    if (!useProductTable() || !db_.addRecord(record.values())) {
        dialogs.message(this, kWriteFailed, MessageIcon::Stop);
        return;
    }
    // After a successful write the form's code and picture are cleared for the next entry; the new
    // row goes at the end of the list and is selected.
    setFormPicture({});
    form_->setCode({});
    setStatusText(recordCountStatus(db_.recordCount()));
    model_->appendRow(recordRow(record));
    view_->selectRow(model_->rowCount() - 1);
    view_->setFocus();
}

void LibraryWindow::modifyRecord() {
    Dialogs& dialogs = services_.dialogs;
    const int row = view_->selectedRow();
    if (row < 0) {
        dialogs.message(this, QStringLiteral("请选择要修改的项目资料！"), MessageIcon::Exclamation);
        return;
    }
    // The row's stored code locates the record, not the form's code, which may already hold the
    // new value.
    if (!seek(model_->code(row))) {
        return;
    }
    const QString code = form_->code();
    if (code.trimmed().isEmpty()) {
        dialogs.message(this, QStringLiteral("条码不能修改为空号码？！"), MessageIcon::Exclamation);
        return;
    }
    if (!isStandard(code, form_->kindName()) &&
        dialogs.message(this, QStringLiteral("此号码不是标准商品条形码，您确认要修改吗？！"),
                        MessageIcon::Question, kCaption,
                        MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    // The record is found again: the question may have let anything happen meanwhile.
    if (!seek(model_->code(row))) {
        return;
    }
    // The old picture is found before writing, by the stored code, because the write may change
    // the code field.
    const QString oldPicture = findPicture(folder_, db_.readField(int(ProductField::Code)));
    const ProductRecord record = form_->record(formPicture_);
    if (!db_.modifyRecord(record.values())) {
        dialogs.message(this, kWriteFailed, MessageIcon::Stop);
        return;
    }
    // A form without a picture takes the record's picture away, once the record is written.
    if (formPicture_.isEmpty() && !oldPicture.isEmpty()) {
        removePicture(folder_, oldPicture);
    }
    model_->setRow(row, recordRow(record));
    setStatusText(QStringLiteral("★条码 ") + code + QStringLiteral(" 对应的资料修改成功！！"));
    view_->setFocus();
}

void LibraryWindow::deleteRecord() {
    const int row = view_->selectedRow();
    if (row < 0) {
        return;
    }
    if (services_.dialogs.message(this, QStringLiteral("您确认要删除该记录吗？！"),
                                  MessageIcon::Question, kCaption,
                                  MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    if (!seek(model_->code(row))) {
        return;
    }
    // The picture name is read while the record still exists; the file is removed only after the
    // commit succeeds.
    const QString picture = db_.readField(int(ProductField::Picture));
    // Marking and purging as one change: a crash between them leaves no marked record.
    const bool deleted = db_.beginTransaction() && db_.deleteRecord() && db_.purgeDeleted() &&
                         db_.commitTransaction();
    // Any failed step rolls back, and the list, form and picture stay as they were.
    if (!deleted) {
        db_.rollbackTransaction();
        services_.dialogs.message(this, kWriteFailed, MessageIcon::Stop);
        return;
    }
    model_->removeRowAt(row);
    setStatusText(recordCountStatus(db_.recordCount()));
    form_->clearTexts();
    setFormPicture({});
    removePicture(folder_, picture);
}

void LibraryWindow::choosePicture() {
    Dialogs& dialogs = services_.dialogs;
    // A code is required first because the picture's file name is derived from it by
    // pictureNameFor.
    const QString code = form_->code();
    if (code.trimmed().isEmpty()) {
        dialogs.message(this, QStringLiteral("请先输入条码数字后再指定图片！"),
                        MessageIcon::Exclamation);
        return;
    }
    const std::optional<QString> chosen =
        dialogs.openFile(this, QStringLiteral("设置图片"), FileFilter{});
    if (!chosen) {
        return;
    }
    const QString name = pictureNameFor(code, *chosen);
    // An empty path means the name cannot be used as a file in the picture folder.
    if (picturePath(folder_, name).isEmpty()) {
        dialogs.message(this, QStringLiteral("条码号码含有不能用于文件名的字符，无法指定图片！"),
                        MessageIcon::Exclamation);
        return;
    }
    // The copy must succeed before the form takes the name, so the form only holds pictures
    // present in the folder.
    if (!copyPicture(folder_, *chosen, name)) {
        dialogs.message(this, QStringLiteral("图片文件复制失败！"), MessageIcon::Stop);
        return;
    }
    setFormPicture(name);
}

void LibraryWindow::printCode() {
    Dialogs& dialogs = services_.dialogs;
    const QString code = form_->code();
    if (code.trimmed().isEmpty()) {
        dialogs.message(this, QStringLiteral("请选择要打印的条码!"), MessageIcon::Exclamation);
        return;
    }
    if (!isStandard(code, form_->kindName())) {
        dialogs.message(this, QStringLiteral("此号码不是标准商品条形码，无法打印预览！"),
                        MessageIcon::Stop);
        return;
    }
    // The kind comes from the code's length; a length that matches no kind prints nothing, without
    // a message.
    const std::optional<BarcodeKind> kind = kindOfCodeLength(size_t(code.size()));
    if (!kind) {
        return;
    }
    // Marks that the print window was used, so closeEvent closes it. The code goes without its
    // last character: a 13-character code passes its first 12.
    printUsed_ = true;
    composer_.printCode(*kind, code.left(code.size() - 1), this);
}

void LibraryWindow::clearLibrary() {
    if (services_.dialogs.message(this, QStringLiteral("你真的要删除所有的资料吗？"),
                                  MessageIcon::Question, kCaption,
                                  MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // Clearing is one call, so the bar is set straight to its full count rather than advanced.
    BusyScope busy(busy_);
    const int count = recordCount();
    db_.firstRecord();
    progress_->start(QStringLiteral("正在删除所有的条码资料..."), count);
    progress_->setProgress(count);
    // On failure the progress window is closed before the message, since it cannot be closed by
    // the user.
    if (!db_.clearTable()) {
        progress_->finish();
        services_.dialogs.message(this, kWriteFailed, MessageIcon::Stop);
        return;
    }
    model_->clear();
    setStatusText(libraryLoadedStatus(0));
    progress_->finish();
    db_.updateIndexes();
    db_.flushTable();
    // After the table is emptied the whole picture folder goes too, and the form no longer holds a
    // picture.
    clearPictureFolder(folder_);
    setFormPicture({});
}

void LibraryWindow::addBatchRows(CodeList& list) {
    Dialogs& dialogs = services_.dialogs;
    // An empty batch list and a list with no rows chosen give different messages.
    if (list.rowCount() == 0) {
        dialogs.message(this, QStringLiteral("没有要添加的条码！"), MessageIcon::Exclamation);
        return;
    }
    const std::vector<int> rows = batchRowsToAdd(list);
    if (rows.empty()) {
        dialogs.message(this, QStringLiteral("没有选择要添加的条码！"), MessageIcon::Exclamation);
        return;
    }
    BusyScope busy(busy_);
    progress_->start(QStringLiteral("正在加入批量编制的条码..."), int(rows.size()));
    setEnabled(false);
    useProductTable();
    const int before = db_.recordCount();
    const int shownBefore = model_->rowCount();
    // Records written by addBatchRecords gather in pending and reach the model only when the
    // pump's lambda runs, then once more after the loop.
    std::vector<QStringList> pending;
    int added = 0;
    EventPump pump = timedPump([&] {
        model_->appendRows(std::move(pending));
        // A moved-from vector is valid but unspecified, so clear makes it empty again before more
        // rows gather.
        pending.clear();
        progress_->setProgress(added);
        setStatusText(recordCountStatus(before + added));
        QCoreApplication::processEvents();
    });
    const bool stored = addBatchRecords(db_, list, rows, form_->stockDate(),
                                        [&](int count, const QStringList& row) {
                                            added = count;
                                            pending.push_back(row);
                                            pump.letEventsRun();
                                        });
    if (stored) {
        // Example: with 100 rows shown before and 30 appended during a failed run,
        // removeRowsFrom(100) drops those 30 again.
        model_->appendRows(std::move(pending));
    } else {
        // Nothing was stored: the rows shown meanwhile go again.
        model_->removeRowsFrom(shownBefore);
    }
    // "data" is made current again, as the batch may leave another table current, and the status
    // shows the table's real count.
    useProductTable();
    setStatusText(recordCountStatus(db_.recordCount()));
    progress_->finish();
    setEnabled(true);
    activateWindow();
    setFocus();
    db_.updateIndexes();
    db_.flushTable();
    // The failure message comes after the window is enabled again, so it is not shown over a
    // disabled window.
    if (!stored) {
        dialogs.message(this, kWriteFailed, MessageIcon::Stop);
    }
}

void LibraryWindow::minimizeToComposer() {
    showMinimized();
    composer_.composerWindow()->showNormal();
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    // A load or a batch in progress runs to its end first.
    if (busy_) {
        event->ignore();
        return;
    }
    db_.closeAllTables();
    composer_.composerWindow()->showNormal();
    // Only a window that printed closes the print window.
    if (printUsed_) {
        composer_.closePrintWindow();
    }
    event->accept();
    emit closed();
}

}  // namespace cm
