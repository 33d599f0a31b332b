/*
 * Adds controls to the library window: field-search buttons beside their form boxes, a code
 * search, and backup, restore and sort buttons in the tools area. They all run against the
 * window's shared database, form, list and progress window. The kSearchButtons table drives the
 * field searches: a click passes the button's name, which is looked up again to find the field and
 * where its value comes from. Backup and restore close the product table, work on the data folder,
 * and then reopen the table, showing kTableOpenFailedReinstall if that fails. A restore also
 * reloads the list. The panel is a QObject child of the window and holds only a reference to it.
 */
#include "composer/library/library_tool_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "composer/library/backup_archive.h"
#include "composer/library/backup_restore.h"
#include "composer/library/library_form.h"
#include "composer/library/library_list_view.h"
#include "composer/library/library_search.h"
#include "composer/library/library_texts.h"
#include "composer/library/library_window.h"
#include "composer/library/load_progress_window.h"
#include "composer/library/password_panel.h"
#include "composer/library/product_store.h"
#include "composer/library/sort_window.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "composer/platform/text/date_text.h"
#include "composer/platform/ui/dialogs.h"

namespace cm {

namespace {

// How a search value is taken: the box text trimmed, the box text as typed, the date edit
// formatted by dateText, or no value at all, which leaves the value a default QString.
enum class ValueOf { Trimmed, AsTyped, Date, Nothing };

// A null box means no form control: the button goes on the search row, and the value mode must be
// Nothing.
struct SearchButton {
    const char* name;
    const char* caption;
    ProductField field;
    const char* box;  // the form control the value comes from
    ValueOf value;
};

// Each field search: its button, the field searched, and where the value comes from.
constexpr SearchButton kSearchButtons[] = {
    {"产品编号查询", "查找", ProductField::Number, "产品编号", ValueOf::Trimmed},
    {"产品名称查询", "查找", ProductField::Name, "产品名称", ValueOf::Trimmed},
    {"产品产地查询", "查找", ProductField::Origin, "产品产地", ValueOf::Trimmed},
    {"等级查询", "查找", ProductField::Grade, "等级", ValueOf::Trimmed},
    {"数量查询", "查找", ProductField::Quantity, "数量", ValueOf::Trimmed},
    {"日期查询", "查找", ProductField::StockDate, "进库日期", ValueOf::Date},
    {"价格查询", "查找", ProductField::RetailPrice, "零售价格", ValueOf::AsTyped},
    {"没价格查询", "查找没价格记录", ProductField::RetailPrice, nullptr, ValueOf::Nothing},
};

const QString kNoneFound = QStringLiteral("库里面没有该记录或没有输入查找条件！");
const QString kCodeNotFound = QStringLiteral("没有查找到符合条件的记录！");
const QString kBackupFolderPrompt =
    QStringLiteral("请选择保存备份数据库文件的目录，文件名会自动命名为当天日期的缩写：");
const QString kBackingUp = QStringLiteral("正在备份数据库，请梢后…");
const QString kRestoring = QStringLiteral("正在恢复数据库，请梢后…");
const QString kRefreshing = QStringLiteral("正在刷新管理库表……");
const QString kBackupFailed = QStringLiteral("备份失败！原因：某个文件处于打开状态，清先关闭！");

QPushButton* makeButton(const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// Puts the button beside the field, in the field's own cell of the form's grid.
void besideField(QGridLayout* grid, QWidget* field, QPushButton* button) {
    // A field that is not in this grid leaves the layout unchanged.
    const int index = grid->indexOf(field);
    if (index < 0) {
        return;
    }
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Deleting the taken layout item frees only the item, not the field widget, which is added
    // again inside the new cell.
    delete grid->takeAt(index);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(field, 1);
    // The button is as wide as its caption plus 16 pixels.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    cell->addWidget(button);
    grid->addLayout(cell, row, column, rowSpan, columnSpan);
}

}  // namespace

LibraryToolPanel::LibraryToolPanel(LibraryWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("LibraryToolPanel"));
    addSearchButtons();
    addPanelButtons();
}

void LibraryToolPanel::addSearchButtons() {
    LibraryForm& form = window_.form();
    auto* grid = qobject_cast<QGridLayout*>(form.layout());
    fuzzy_ = new QCheckBox(QStringLiteral("模糊查找"));
    fuzzy_->setObjectName(QStringLiteral("模糊查找"));
    form.searchRow()->addWidget(fuzzy_);
    form.searchRow()->addStretch();
    for (const SearchButton& b : kSearchButtons) {
        QPushButton* button = makeButton(b.name, b.caption);
        const QString name = QString::fromUtf8(b.name);
        // Only the name is captured; searchField finds the table entry by it on each click.
        connect(button, &QPushButton::clicked, this, [this, name] { searchField(name); });
        QWidget* box = b.box ? form.findChild<QWidget*>(QString::fromUtf8(b.box)) : nullptr;
        if (box && grid) {
            besideField(grid, box, button);
        } else {
            form.searchRow()->addWidget(button);
        }
    }
    QPushButton* code = makeButton("号码查询", "查找");
    connect(code, &QPushButton::clicked, this, &LibraryToolPanel::searchCode);
    auto* codeBox = form.findChild<QLineEdit*>(QStringLiteral("条码号码"));
    if (codeBox && grid) {
        besideField(grid, codeBox, code);
        // Return and Enter in the code box start the code search through eventFilter.
        codeBox->installEventFilter(this);
    }
}

void LibraryToolPanel::addPanelButtons() {
    QVBoxLayout* area = window_.toolsPanel().toolsArea();
    struct PanelButton {
        const char* name;
        const char* caption;
        void (LibraryToolPanel::*run)();
    };
    static constexpr PanelButton kButtons[] = {
        {"按钮3", "备份数据库", &LibraryToolPanel::backup},
        {"按钮4", "恢复数据库", &LibraryToolPanel::restore},
        {"按钮5", "排序数据库", &LibraryToolPanel::openSort},
    };
    for (const PanelButton& b : kButtons) {
        QPushButton* button = makeButton(b.name, b.caption);
        connect(button, &QPushButton::clicked, this, b.run);
        area->addWidget(button);
    }
}

bool LibraryToolPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchCode();
            // Returning true consumes the key, so the line edit never receives it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void LibraryToolPanel::searchField(const QString& buttonName) {
    // While the window is busy, any search click is ignored.
    if (window_.isBusy()) {
        return;
    }
    const SearchButton* b = nullptr;
    // The names in kSearchButtons are all distinct, so at most one entry matches.
    for (const SearchButton& candidate : kSearchButtons) {
        if (buttonName == QString::fromUtf8(candidate.name)) {
            b = &candidate;
        }
    }
    if (!b) {
        return;
    }
    QString value;
    const QString box = b->box ? QString::fromUtf8(b->box) : QString();
    switch (b->value) {
        case ValueOf::Trimmed:
            value = window_.form().findChild<QLineEdit*>(box)->text().trimmed();
            break;
        case ValueOf::AsTyped:
            value = window_.form().findChild<QLineEdit*>(box)->text();
            break;
        case ValueOf::Date:
            value = dateText(window_.form().findChild<QDateEdit*>(box)->date());
            break;
        case ValueOf::Nothing:
            break;
    }
    Services& services = window_.services();
    std::optional<std::vector<QStringList>> rows = cm::searchField(
        window_.database(), window_.dataFolder(), productTablePassword(services.settings),
        {productFieldName(b->field), value, fuzzy_->isChecked()});
    if (!rows) {
        return;  // the copy or its opening failed: silently, as the search always did
    }
    // An empty result means nothing matched and shows a message, while nullopt above returns
    // silently.
    if (rows->empty()) {
        services.dialogs.message(&window_, kNoneFound, MessageIcon::Exclamation);
        return;
    }
    const int count = int(rows->size());
    LoadProgressWindow& progress = window_.progressWindow();
    // The rows are already read, so the progress window is set to its full count at once before it
    // closes.
    progress.start(QStringLiteral("正在载入查找到的记录…"), count);
    window_.showRows(std::move(*rows));
    progress.setProgress(count);
    progress.finish();
    window_.setStatusText(QStringLiteral(" 条码库中查询到 %1 个条码记录").arg(count));
}

void LibraryToolPanel::searchCode() {
    if (window_.isBusy()) {
        return;
    }
    const QString code = window_.form().code();
    LibraryListView& list = window_.listView();
    // The row selected before may show another record: a command on it would not act on the
    // record the form now shows.
    list.clearSelection();
    if (!window_.findByIndex(code)) {
        window_.services().dialogs.message(&window_, kCodeNotFound, MessageIcon::Exclamation);
        return;
    }
    list.setFocus();
}

// The progress window is started, out of 100, only when it is not already showing. processEvents
// lets it repaint during the long archive or restore call.
void LibraryToolPanel::showPercent(const QString& label, int percent) {
    LoadProgressWindow& progress = window_.progressWindow();
    if (!progress.isVisible()) {
        progress.start(label, 100);
    }
    progress.setProgress(percent);
    QCoreApplication::processEvents();
}

void LibraryToolPanel::backup() {
    Services& services = window_.services();
    const std::optional<QString> folder =
        services.dialogs.chooseFolder(&window_, kBackupFolderPrompt);
    if (!folder) {
        return;
    }
    const QString archive = backupArchivePath(*folder, services.clock.today());
    RecordDatabase& db = window_.database();
    // The product table is closed for the archive and reopened afterwards, whether the archive
    // worked or not.
    db.closeTable(kProductAlias);
    QString error;
    const bool ok = zipFolder(
        window_.dataFolder().path(), archive,
        [this](int percent) { showPercent(kBackingUp, percent); }, &error);
    window_.progressWindow().finish();
    if (ok) {
        services.dialogs.message(
            &window_, QStringLiteral("备份成功！全路径：") + QDir::toNativeSeparators(archive),
            MessageIcon::Information);
    } else {
        // The text always blamed an open file; the true cause follows on its own line.
        services.dialogs.message(&window_, kBackupFailed + '\n' + error, MessageIcon::Stop);
    }
    if (!openProductTable(db, window_.dataFolder(), services.settings)) {
        services.dialogs.message(&window_, kTableOpenFailedReinstall, MessageIcon::Stop);
        return;
    }
    // The reopened table is made current again for the window.
    window_.useProductTable();
}

void LibraryToolPanel::restore() {
    Services& services = window_.services();
    const std::optional<QString> archive =
        services.dialogs.openFile(&window_, QStringLiteral("恢复数据库"),
                                  FileFilter{QStringLiteral("条码库文件(*.Ebak)|*.Ebak"), {}});
    if (!archive) {
        return;
    }
    RecordDatabase& db = window_.database();
    db.closeTable(kProductAlias);
    const RestoreResult result = restoreDataFolder(
        *archive, window_.dataFolder(), productTablePassword(services.settings),
        [this](int done, int total) { showPercent(kRestoring, total ? done * 100 / total : 100); });
    window_.progressWindow().finish();
    if (result.outcome == RestoreResult::Outcome::Restored) {
        services.dialogs.message(&window_, QStringLiteral("数据库恢复成功！"),
                                 MessageIcon::Information);
    } else {
        services.dialogs.message(&window_, QStringLiteral("数据库恢复失败！"), MessageIcon::Stop);
    }
    if (!openProductTable(db, window_.dataFolder(), services.settings)) {
        services.dialogs.message(&window_, kTableOpenFailedReinstall, MessageIcon::Stop);
        return;
    }
    // The window is disabled while fillList reloads the whole table, then enabled and focused
    // again.
    window_.setEnabled(false);
    window_.fillList(kRefreshing);
    window_.setEnabled(true);
    window_.activateWindow();
    window_.setFocus();
}

void LibraryToolPanel::openSort() {
    // A busy window, or a failure to make the product table current, opens no sort window.
    if (window_.isBusy() || !window_.useProductTable()) {
        return;
    }
    auto* sort = new SortWindow(window_.database(), window_.dataFolder(),
                                window_.services().settings, &window_);
    // Each time the sort window signals sorted, the list is reloaded from the table.
    connect(sort, &SortWindow::sorted, &window_, [this] { window_.fillList(); });
    sort->show();
}

}  // namespace cm
