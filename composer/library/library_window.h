#pragma once
// "条码库管理": one product's data in a form above, every record (or the records a search found)
// in the list below, the status bar, and the side panel of tools.
//
// For the tools built on this window (searches, query window, backup, restore, sort): the window
// keeps the product table open as "data" in the shared RecordDatabase; any command may leave
// another table current, so every command makes "data" current first. fillList reloads the
// whole table, showRows shows search results, findByIndex finds a code in the table and shows
// its record in the form (selecting its row when the list shows it). The form's searchRow and
// the side panel's toolsArea take further controls.

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "composer/library/data_folder.h"
#include "composer/library/load_progress_window.h"
#include "composer/symbology/barcode_kind.h"

class QLabel;
class QMenu;
class QStatusBar;

namespace cm {

class CodeList;
class ComposerPort;
class LibraryForm;
class LibraryListModel;
class LibraryListView;
class LoadProgressWindow;
class PasswordPanel;
class RecordDatabase;
struct Services;

class LibraryWindow final : public QWidget {
    Q_OBJECT
public:
    LibraryWindow(Services& services, RecordDatabase& db, ComposerPort& composer,
                  QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Closes every table, opens the product table, shows this window with the main window
    // minimized and loads the whole list while the window is disabled. False when the table did
    // not open: the user has been told and the window is closed.
    bool openLibrary();
    // "重新载入条码库": the whole table into the list, with the progress window.
    void fillList();
    // The same with another label on the progress window.
    void fillList(const QString& label);
    // Search results: the list shows these rows (recordRow form) instead of the whole table.
    void showRows(std::vector<QStringList> rows);
    // Finds the code in the table by its index; when found, its record fills the form and its
    // row, when the list shows it, is selected. False when the table holds no such code.
    bool findByIndex(const QString& code);
    // The current record of "data" into the form, with its picture.
    void loadRecordIntoForm();

    // The composed code of the main window into the form (nothing stored).
    void showComposedCode(const QString& code, BarcodeKind kind);
    // The checked rows of the batch list as records, in one transaction.
    void addBatchRows(CodeList& list);

    QString statusText() const;
    void setStatusText(const QString& text);
    LibraryListModel& listModel() { return *model_; }
    LibraryListView& listView() { return *view_; }
    LibraryForm& form() { return *form_; }
    PasswordPanel& toolsPanel() { return *tools_; }
    LoadProgressWindow& progressWindow() { return *progress_; }
    RecordDatabase& database() { return db_; }
    Services& services() { return services_; }
    const DataFolder& dataFolder() const { return folder_; }
    // The picture the form holds (a file name in the picture folder), or empty.
    QString formPicture() const { return formPicture_; }
    // True while a load or a batch runs; the window is disabled then.
    bool isBusy() const { return busy_; }
    // Makes "data" current with the code index; false when it is not open.
    bool useProductTable();

    void addRecord();
    void modifyRecord();
    void deleteRecord();
    void choosePicture();
    void printCode();
    void clearLibrary();
    // "图形按钮1": this window minimized, the main window shown.
    void minimizeToComposer();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitle();
    void chooseRow(int row);
    // "data" current, its code index, then the code looked up; true when found.
    bool seek(const QString& code);
    void loadWholeTable(const QString& label = kLoadingLabel);
    void setFormPicture(const QString& name);
    int recordCount();

    Services& services_;
    RecordDatabase& db_;
    ComposerPort& composer_;
    DataFolder folder_;
    LibraryListModel* model_ = nullptr;
    LibraryListView* view_ = nullptr;
    LibraryForm* form_ = nullptr;
    PasswordPanel* tools_ = nullptr;
    LoadProgressWindow* progress_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* status_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QString formPicture_;
    bool busy_ = false;
    bool printUsed_ = false;
};

}  // namespace cm
