/*
 * Builds the batch tab and drives its commands. The kind box and start edit feed a check-digit
 * preview. The generate button turns the start digits, quantity and mode into a run through
 * generateRun and shuffleRun, and the result goes into the CodeList model that the tree view
 * shows. batchKindName_ is the shared state: chooseKind, updateCheckDigit and readFromText set it,
 * and each replaceAll labels its rows with it. Saving and reading go through the code list file
 * helpers and the injected Dialogs, and each command ends early when a dialog returns nothing.
 * Printing, library adds and kind changes leave the tab only as signals.
 */
#include "composer/batch/batch_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_list.h"
#include "composer/batch/random_source.h"
#include "composer/batch/separator_dialog.h"
#include "composer/composition/check_digit_text.h"
#include "composer/composition/kind_captions.h"
#include "composer/platform/system/services.h"
#include "composer/platform/text/gbk_text.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/ui/event_pump.h"
#include "composer/platform/ui/wait_cursor.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// Shared by the open and the save dialog, so reading and saving offer the same text-file choice.
const FileFilter kTextFileFilter{QStringLiteral("文本文件(TXT)|*.txt"), QStringLiteral("*.txt")};

// Drops every whitespace character, inner ones included. generate also tests the untouched text,
// so blanks never pass: with four start digits, "12 3" gives "123", which isStartDigits refuses
// because it is three long.
QString withoutBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace()) result.append(c);
    }
    return result;
}

// The object name lets QObject::findChild find the button by name; the caption is what the user
// sees.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

QRadioButton* radio(const char* name, const QString& caption, QWidget* parent) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromUtf8(name));
    return r;
}

}  // namespace

// The separator chooser starts as SeparatorDialog::ask and can be replaced through
// setSeparatorChooser. batchKindName_ starts as the name of the same kind that the prompt is first
// set up for at the end of the constructor.
BatchPanel::BatchPanel(Dialogs& dialogs, Launcher& launcher, RandomSource& random, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      launcher_(launcher),
      random_(random),
      chooseSeparator_(&SeparatorDialog::ask),
      batchKindName_(kindName(BarcodeKind::Ean13)) {
    auto* batchGroup = new QGroupBox(QStringLiteral("批量编制条码:"), this);

    kindBox_ = new QComboBox(batchGroup);
    kindBox_->setObjectName(QStringLiteral("条码类型组合框2"));
    // One item per entry of kKinds, in that order; kindAt maps a box index back to its kind.
    for (const BarcodeKind kind : kKinds) kindBox_->addItem(kindName(kind));

    startGroup_ = new QGroupBox(batchGroup);
    startGroup_->setObjectName(QStringLiteral("分组框3"));
    startEdit_ = new QLineEdit(startGroup_);
    startEdit_->setObjectName(QStringLiteral("起始编辑框"));
    checkDigitLabel_ = new QLabel(startGroup_);
    checkDigitLabel_->setObjectName(QStringLiteral("校验码标签1"));
    auto* startRow = new QHBoxLayout(startGroup_);
    startRow->addWidget(startEdit_, 1);
    startRow->addWidget(checkDigitLabel_);

    auto* modeBox = new QGroupBox(QStringLiteral("编制设置:"), batchGroup);
    // The button group is no widget, so the panel owns it. The ids are the RunMode values, which
    // lets generate cast checkedId() straight back to a RunMode.
    modeGroup_ = new QButtonGroup(this);
    auto* up = radio("递增单选框", QStringLiteral("递增"), modeBox);
    // In an exclusive group with one button checked from the start, checkedId() yields a mode id
    // and not -1.
    up->setChecked(true);
    modeGroup_->addButton(up, static_cast<int>(RunMode::Ascending));
    modeGroup_->addButton(radio("递减单选框", QStringLiteral("递减"), modeBox),
                          static_cast<int>(RunMode::Descending));
    modeGroup_->addButton(radio("复制单选框", QStringLiteral("复制"), modeBox),
                          static_cast<int>(RunMode::Copy));
    shuffleBox_ = new QCheckBox(QStringLiteral("打乱顺序"), modeBox);
    shuffleBox_->setObjectName(QStringLiteral("打乱选择框"));
    // The quantity box starts at 10; generate reads it through quantityFromText, so any text is
    // accepted here.
    quantityEdit_ = new QLineEdit(QStringLiteral("10"), modeBox);
    quantityEdit_->setObjectName(QStringLiteral("数量编辑框"));
    auto* modeLayout = new QGridLayout(modeBox);
    // button(mode) finds the buttons by id. This works because Ascending, Descending and Copy are
    // 0, 1 and 2, which places them in that order across the first row.
    for (int mode = 0; mode < 3; ++mode) modeLayout->addWidget(modeGroup_->button(mode), 0, mode);
    modeLayout->addWidget(shuffleBox_, 1, 0);
    modeLayout->addWidget(new QLabel(QStringLiteral("数量:"), modeBox), 1, 1);
    modeLayout->addWidget(quantityEdit_, 1, 2);

    auto* generateButton = button("生成", QStringLiteral("生成"), batchGroup);
    auto* clearButton = button("按钮5", QStringLiteral("清空"), batchGroup);

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("条码类型:"), batchGroup));
    kindRow->addWidget(kindBox_, 1);
    auto* actionRow = new QHBoxLayout;
    actionRow->addStretch();
    actionRow->addWidget(generateButton);
    actionRow->addWidget(clearButton);
    auto* batchLayout = new QVBoxLayout(batchGroup);
    batchLayout->addLayout(kindRow);
    batchLayout->addWidget(startGroup_);
    batchLayout->addWidget(modeBox);
    batchLayout->addLayout(actionRow);

    // The model is a child of the panel and lives as long as it does; codeList() hands out a
    // reference to it.
    list_ = new CodeList(this);
    listView_ = new QTreeView(this);
    listView_->setObjectName(QStringLiteral("超级列表框1"));
    listView_->setRootIsDecorated(false);
    listView_->setUniformRowHeights(true);
    listView_->setModel(list_);
    listView_->header()->setStretchLastSection(false);
    // Fixed widths for the code and kind columns, with no stretching of the last one.
    listView_->header()->resizeSection(CodeList::CodeColumn, 100);
    listView_->header()->resizeSection(CodeList::KindColumn, 70);

    auto* readButton = button("超级按钮3", QStringLiteral("从文本文件读"), this);
    auto* libraryButton = button("超级按钮8", QStringLiteral("加入条码库"), this);
    auto* saveButton = button("超级按钮2", QStringLiteral("保存为文本 "), this);
    auto* printButton = button("超级按钮6", QStringLiteral("打印选择"), this);
    // Two rows of two: the tab is narrow.
    auto* fileRows = new QGridLayout;
    fileRows->addWidget(readButton, 0, 0);
    fileRows->addWidget(libraryButton, 0, 1);
    fileRows->addWidget(saveButton, 1, 0);
    fileRows->addWidget(printButton, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(batchGroup);
    layout->addWidget(listView_, 1);
    layout->addLayout(fileRows);

    // Sets the start box's caption and length limit for the kind that batchKindName_ starts with.
    showKindPrompt(BarcodeKind::Ean13);

    // The connections come after the box is filled: addItem on the empty box already moved the
    // current index, and that would otherwise have run chooseKind during construction.
    connect(kindBox_, &QComboBox::currentIndexChanged, this, &BatchPanel::chooseKind);
    connect(startEdit_, &QLineEdit::textChanged, this, &BatchPanel::updateCheckDigit);
    connect(generateButton, &QPushButton::clicked, this, &BatchPanel::generate);
    connect(clearButton, &QPushButton::clicked, list_, &CodeList::clear);
    connect(readButton, &QPushButton::clicked, this, &BatchPanel::readFromText);
    connect(saveButton, &QPushButton::clicked, this, &BatchPanel::saveAsText);
    connect(libraryButton, &QPushButton::clicked, this, &BatchPanel::addToLibraryRequested);
    connect(printButton, &QPushButton::clicked, this, &BatchPanel::printSelectionRequested);
    // Only a valid current row emits. The code is taken from the model, so it includes the check
    // digit.
    connect(listView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) emit codeSelected(list_->code(current.row()));
            });
}

QStringList BatchPanel::checkedCodes() const { return list_->checkedCodes(); }

BarcodeKind BatchPanel::kind() const {
    // When kindAt gives no kind for the current index, EAN-13 is used.
    return kindAt(kindBox_->currentIndex()).value_or(BarcodeKind::Ean13);
}

// Clearing the start edit fires textChanged, so updateCheckDigit already runs here. With empty
// text it only clears the label and sets batchKindName_ from the box's new index. The digits are
// cleared because the new kind may need another number of them.
void BatchPanel::chooseKind(int index) {
    const std::optional<BarcodeKind> chosen = kindAt(index);
    // An index with no kind leaves the panel as it is.
    if (!chosen) return;
    const BarcodeKind kind = *chosen;
    startEdit_->clear();
    checkDigitLabel_->clear();
    batchKindName_ = kindName(kind);
    emit kindChosen(kind);
    showKindPrompt(kind);
}

// The length limit keeps the user from typing more digits than the kind takes. A shorter text
// still reaches generate, which refuses it.
void BatchPanel::showKindPrompt(BarcodeKind kind) {
    startGroup_->setTitle(batchPrompt(kind));
    startEdit_->setMaxLength(kindInfo(kind).typedDigits);
}

// Runs on every edit of the start box. The label is filled only once the text is exactly the
// kind's digits. With n start digits, the first n - 1 leave it empty and the nth shows the check
// digit.
void BatchPanel::updateCheckDigit() {
    const BarcodeKind kind = this->kind();
    // Refreshed from the box so that the next replaceAll labels its rows with the kind now shown.
    batchKindName_ = kindName(kind);
    checkDigitLabel_->clear();
    const QString text = startEdit_->text();
    if (!isStartDigits(kind, text)) return;
    checkDigitLabel_->setText(checkDigitCaption(kind, text));
}

void BatchPanel::generate() {
    const BarcodeKind kind = this->kind();
    const QString text = startEdit_->text();
    const QString start = withoutBlanks(text);
    // Text made only of blanks counts as empty and gets its own message, before the length test.
    if (start.isEmpty()) {
        dialogs_.message(this, QStringLiteral("请输入起始条码数字！"), MessageIcon::Exclamation);
        return;
    }
    const int typedDigits = kindInfo(kind).typedDigits;
    // Inner blanks and characters that are no digits fail too: the run would otherwise count on
    // a code that is too short or is no code at all.
    if (text.trimmed().size() != typedDigits || !isStartDigits(kind, start)) {
        dialogs_.message(this, QStringLiteral("长度不对！应为%1个数字。").arg(typedDigits),
                         MessageIcon::Exclamation);
        return;
    }
    // Declared outside the block so the wait cursor and the disabled panel are gone before any
    // message box below appears.
    BatchRun run;
    {
        WaitCursor wait;
        // Events run inside the loop: no second press may start a run meanwhile.
        setEnabled(false);
        // The pump is called before each code through the callback, so the window keeps repainting
        // during a long run.
        EventPump pump;
        // A quantity below 1 gives an empty run that is not cut short. The list is then emptied
        // and the completion message still shows.
        run = generateRun(kind, start, quantityFromText(quantityEdit_->text()),
                          static_cast<RunMode>(modeGroup_->checkedId()),
                          [&pump] { pump.letEventsRun(); });
        // Shuffling happens before the list is filled, so the model is reset only once.
        if (shuffleBox_->isChecked()) shuffleRun(run.codes, random_);
        // The kind name labels every row, and CodeList maps it back to a kind to mark the rows
        // that can be printed.
        list_->replaceAll(run.codes, batchKindName_);
        setEnabled(true);
    }
    // Example: for a kind that counts on five trailing digits, starting at trailing 99995 with
    // quantity 10 going up gives 99995 to 99999, and then 100000 no longer fits. The box is set to
    // 5 and the warning follows.
    if (run.cutShort) {
        const QString count = QString::number(run.codes.size());
        quantityEdit_->setText(count);
        dialogs_.message(
            this,
            QStringLiteral("根据编码规则只能生成") + count + QStringLiteral("个条码，请核对！"),
            MessageIcon::Exclamation);
    }
    // Shown after a cut-short warning too, once the user has closed that warning.
    dialogs_.message(this, QStringLiteral("生成完毕！"), MessageIcon::Information);
}

// The separator is asked first, then the path. An empty selection is reported only after both
// dialogs have been answered.
void BatchPanel::saveAsText() {
    const auto separator = chooseSeparator_(this);
    if (!separator) return;
    const auto path = dialogs_.saveFile(this, {}, kTextFileFilter);
    if (!path) return;
    const QStringList codes = checkedCodes();
    if (codes.isEmpty()) {
        dialogs_.message(this, QStringLiteral("没有选择要保存的条码！"), MessageIcon::Stop);
        return;
    }
    // On failure, the message shows the path with the platform's own separators.
    if (!writeCodeListFile(*path, codes, *separator)) {
        dialogs_.message(this,
                         QStringLiteral("写出文件失败！请检查文件是否可写：\n") +
                             QDir::toNativeSeparators(*path),
                         MessageIcon::Stop);
        return;
    }
    const auto answer = dialogs_.message(this, QStringLiteral("写出文件成功！您是否要打开查看？"),
                                         MessageIcon::Question, kCaption, MessageButtons::YesNo);
    // The question's answer is checked first, so the document is opened only on Yes. A false
    // result from openDocument gets the message built by noProgramMessage.
    if (answer == MessageAnswer::Yes && !launcher_.openDocument(*path)) {
        dialogs_.message(this, noProgramMessage(*path), MessageIcon::Exclamation);
    }
}

// The kind is taken from the first piece's length in GBK bytes. When no kind has that length, the
// rows keep the current batchKindName_. A file with no pieces leaves the list untouched.
void BatchPanel::readFromText() {
    const auto path = dialogs_.openFile(this, {}, kTextFileFilter);
    if (!path) return;
    const auto pieces = readCodeListFile(*path);
    if (!pieces) {
        dialogs_.message(this,
                         QStringLiteral("读取文件失败！请检查文件是否存在并可读：\n") +
                             QDir::toNativeSeparators(*path),
                         MessageIcon::Stop);
        return;
    }
    if (pieces->isEmpty()) return;
    if (const auto kind = kindOfCodeLength(static_cast<std::size_t>(gbkLength(pieces->first())))) {
        batchKindName_ = kindName(*kind);
        // Without the kind change: the start box keeps its digits, caption and length.
        {
            // Blocking the box keeps chooseKind from running, so kindChosen is not emitted;
            // kindSetFromFile below is sent instead.
            const QSignalBlocker quiet(kindBox_);
            kindBox_->setCurrentIndex(kindIndex(*kind));
        }
        // Digits kept under another kind must not keep the check digit of the old one.
        updateCheckDigit();
        emit kindSetFromFile(*kind);
    }
    // Pieces go in as read and all checked; rows that are no standard code of the kind are marked
    // by the model.
    list_->replaceAll(*pieces, batchKindName_);
}

}  // namespace cm
