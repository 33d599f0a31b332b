#pragma once
// The tab "批量编制": runs of codes in a checkable list, and the code list files. It meets the main
// window only through its signals and accessors.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "composer/batch/code_list_file.h"
#include "composer/symbology/barcode_kind.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace cm {

class CodeList;
class Dialogs;
class Launcher;
class RandomSource;

class BatchPanel final : public QWidget {
    Q_OBJECT
public:
    // Asks for the separator of a code list file; nullopt ends the command.
    using SeparatorChooser = std::function<std::optional<Separator>(QWidget* parent)>;

    BatchPanel(Dialogs& dialogs, Launcher& launcher, RandomSource& random,
               QWidget* parent = nullptr);

    // The codes of the checked rows, in list order.
    QStringList checkedCodes() const;
    // The item of "条码类型组合框2".
    BarcodeKind kind() const;
    QString batchKindName() const { return batchKindName_; }
    // The rows themselves, for the commands that uncheck or add them.
    CodeList& codeList() { return *list_; }

    void setSeparatorChooser(SeparatorChooser chooser) { chooseSeparator_ = std::move(chooser); }

signals:
    // The user chose a batch kind: the main window selects it and runs its own kind change.
    void kindChosen(cm::BarcodeKind kind);
    // A code file set the kind: the main window selects it without its change handling.
    void kindSetFromFile(cm::BarcodeKind kind);
    // A row was selected; the code is complete, check digit included.
    void codeSelected(const QString& code);
    void printSelectionRequested();
    void addToLibraryRequested();

private:
    void chooseKind(int index);
    void showKindPrompt(BarcodeKind kind);
    void updateCheckDigit();
    void generate();
    void saveAsText();
    void readFromText();

    Dialogs& dialogs_;
    Launcher& launcher_;
    RandomSource& random_;
    SeparatorChooser chooseSeparator_;
    QString batchKindName_;

    CodeList* list_ = nullptr;
    QComboBox* kindBox_ = nullptr;
    QGroupBox* startGroup_ = nullptr;
    QLineEdit* startEdit_ = nullptr;
    QLabel* checkDigitLabel_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QCheckBox* shuffleBox_ = nullptr;
    QLineEdit* quantityEdit_ = nullptr;
    QTreeView* listView_ = nullptr;
};

}  // namespace cm
