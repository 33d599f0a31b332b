/*
 * Builds the single-code composition group from controls at fixed positions and keeps the check
 * digit label in step with the kind and the typed digits. Changing the kind clears the digits and
 * resets their length limit and prompt. Appearance controls emit optionChanged, while the preview
 * button and an applied bar height emit drawRequested. style() reads every control at the moment
 * it is called. The colour and the custom bar height are kept as members, since no control holds
 * them.
 */
#include "composer/shell/composition_panel.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "composer/composition/composition_rules.h"
#include "composer/composition/kind_captions.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/rendering/magnification.h"
#include "composer/shell/form_placement.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// Captions are named and placed like the other controls. Their text is read as UTF-8 so the
// Chinese captions display correctly.
QLabel* caption(QWidget* parent, const char* name, const char* text, int x, int y, int width,
                int height) {
    return place(new QLabel(QString::fromUtf8(text), parent), name, x, y, width, height);
}

}  // namespace

// Controls are built before connectEvents runs, so the initial values set while building trigger
// none of the handlers.
CompositionPanel::CompositionPanel(Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("条码编制选项:"), parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("分组框1"));
    resize(228, 474);
    buildControls();
    connectEvents();
}

void CompositionPanel::buildControls() {
    caption(this, "标签3", "条码类型:", 11, 24, 53, 16);
    kindBox_ = place(new QComboBox(this), "条码类型组合框1", 68, 22, 149, 20);
    // The combo's rows follow kKinds, so kindAt and kindIndex map between a row and a kind.
    for (const BarcodeKind kind : kKinds) {
        kindBox_->addItem(kindName(kind));
    }

    // The group opens with the EAN-13 prompt and length limit; runKindChange replaces both when
    // the kind changes.
    digitGroup_ = place(new QGroupBox(compositionPrompt(BarcodeKind::Ean13), this), "分组框2", 11,
                        50, 205, 121);
    digitEdit_ = place(new QLineEdit(digitGroup_), "条码字符编辑框", 19, 19, 135, 20);
    // The validator admits only digits, and the empty text as well.
    digitEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digitEdit_));
    digitEdit_->setMaxLength(kindInfo(BarcodeKind::Ean13).typedDigits);
    // The check digit lives only in this label. style and composedCode read it back from here, and
    // an empty label marks the digits as incomplete.
    checkDigitLabel_ = place(new QLabel(digitGroup_), "校验码标签", 165, 19, 21, 20);
    checkDigitLabel_->setFrameShape(QFrame::StyledPanel);
    checkDigitLabel_->setAlignment(Qt::AlignCenter);
    // The buttons and check boxes below sit over the digit group's frame, as siblings.
    auto* preview =
        place(new QPushButton(QStringLiteral("预览条码"), this), "超级按钮1", 18, 96, 95, 26);
    connect(preview, &QPushButton::clicked, this, &CompositionPanel::drawRequested);
    auto* addToLibrary =
        place(new QPushButton(QStringLiteral("加入条码库"), this), "超级按钮11", 117, 95, 90, 26);
    connect(addToLibrary, &QPushButton::clicked, this, &CompositionPanel::addToLibraryRequested);

    showDigitsBox_ =
        place(new QCheckBox(QStringLiteral("显示字符"), this), "显示字符选择框", 30, 130, 71, 16);
    // Digits are shown by default.
    showDigitsBox_->setChecked(true);
    // Beside "显示字符": where the form puts it, it would stick out of the group.
    showBorderBox_ =
        place(new QCheckBox(QStringLiteral("显示边框"), this), "显示边框选择框", 116, 130, 78, 16);
    markersBox_ = place(new QCheckBox(QStringLiteral("显示空白区标记“< >”"), this),
                        "显示静区标志选择框", 30, 148, 150, 16);

    caption(this, "标签2", "条码缩放倍数:", 12, 184, 86, 18);
    magnificationBox_ = place(new QComboBox(this), "放大系数组合框", 98, 181, 119, 20);
    // Each magnification item carries its default bar height as item data. The label bytes are
    // read as Latin-1.
    for (int i = 0; i < kMagnificationCount; ++i) {
        const Magnification& m = kMagnifications[i];
        magnificationBox_->addItem(
            QString::fromLatin1(m.label.data(), static_cast<qsizetype>(m.label.size())),
            m.defaultBarHeight);
    }
    // Setting this index before the signals are connected keeps magnificationChosen from running
    // at startup.
    magnificationBox_->setCurrentIndex(SymbolStyle{}.magnificationIndex);

    caption(this, "标签9", "条码高度(mm):", 12, 205, 86, 18);
    heightEdit_ = place(new QLineEdit(barHeightText(SymbolStyle{}.magnificationIndex), this),
                        "条码高编辑框", 98, 205, 40, 20);
    heightEdit_->setMaxLength(5);
    // The pattern allows digits with at most one dot, for example "12.5" or ".5", in up to 5
    // characters. Whether the value is in range is checked only when it is applied.
    heightEdit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), heightEdit_));
    auto* apply = place(new QPushButton(QStringLiteral("应用"), this), "按钮1", 163, 204, 40, 19);
    connect(apply, &QPushButton::clicked, this, &CompositionPanel::applyBarHeight);

    caption(this, "标签4", "条码字体:", 12, 231, 56, 16);
    digitFontBox_ = place(new QComboBox(this), "字体组合框", 67, 229, 150, 20);
    caption(this, "标签1", "颜色设置:", 12, 258, 55, 16);
    colourButton_ = place(new QPushButton(this), "颜色选择器1", 67, 256, 150, 22);
    // The button starts showing colour_, which is black until a colour is chosen.
    showColour();

    caption(this, "标签69", "附加文字:", 12, 285, 55, 16);
    auto* separator = place(new QFrame(this), "分隔条24", 55, 292, 159, 2);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    caption(this, "标签10", "顶部:", 12, 309, 31, 16);
    topTextEdit_ = place(new QLineEdit(this), "顶部文字编辑框", 48, 307, 168, 20);
    caption(this, "标签11", "底部:", 12, 333, 31, 16);
    bottomTextEdit_ = place(new QLineEdit(this), "底部文字编辑框", 48, 332, 168, 20);
    caption(this, "标签12", "字体:", 12, 360, 31, 16);
    textFontBox_ = place(new QComboBox(this), "字体组合框1", 48, 358, 169, 20);
}

void CompositionPanel::connectEvents() {
    // A change of selection only: picking the kind already shown keeps the digits. Selecting a
    // kind from code blocks this and runs the kind change only when asked to.
    connect(kindBox_, &QComboBox::currentIndexChanged, this, &CompositionPanel::runKindChange);
    // Every edit of the digits, including one made with setText or clear, recomputes the check
    // digit.
    connect(digitEdit_, &QLineEdit::textChanged, this, &CompositionPanel::updateCheckDigit);
    connect(magnificationBox_, &QComboBox::currentIndexChanged, this,
            &CompositionPanel::magnificationChosen);
    connect(colourButton_, &QPushButton::clicked, this, &CompositionPanel::chooseColour);
    // clicked fires only on user action, so a check box set from code does not ask for a redraw.
    for (QCheckBox* box : {showDigitsBox_, showBorderBox_, markersBox_}) {
        connect(box, &QCheckBox::clicked, this, &CompositionPanel::optionChanged);
    }
    // textChanged also fires on setText, so text set from code redraws a shown symbol too.
    for (QLineEdit* edit : {topTextEdit_, bottomTextEdit_}) {
        connect(edit, &QLineEdit::textChanged, this, &CompositionPanel::optionChanged);
    }
    for (QComboBox* box : {digitFontBox_, textFontBox_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &CompositionPanel::optionChanged);
    }
}

// Clearing the digit edit already triggers updateCheckDigit under the new kind. The label is also
// cleared explicitly. The marker box is enabled only for kinds that offer markers, and its checked
// state is kept.
void CompositionPanel::runKindChange() {
    const BarcodeKind kind = currentKind();
    digitEdit_->clear();
    checkDigitLabel_->clear();
    digitEdit_->setMaxLength(kindInfo(kind).typedDigits);
    digitGroup_->setTitle(compositionPrompt(kind));
    markersBox_->setEnabled(kindInfo(kind).markerOption);
}

void CompositionPanel::updateCheckDigit() {
    checkDigitLabel_->setText(checkDigitCaption(currentKind(), digitEdit_->text()));
}

// Picking a magnification drops any applied custom height, so that magnification's default height
// applies and is shown in the height field.
void CompositionPanel::magnificationChosen() {
    customBarHeight_.reset();
    heightEdit_->setText(barHeightText(magnificationBox_->currentIndex()));
    emit optionChanged();
}

// Rejected text keeps the earlier custom height and draws nothing. An accepted height always asks
// for a draw, even when no symbol is shown.
void CompositionPanel::applyBarHeight() {
    const std::optional<int> height = customBarHeightFromText(heightEdit_->text());
    if (!height) {
        dialogs_.message(this, QStringLiteral("条码高度超出生成极限！"), MessageIcon::Exclamation);
        return;
    }
    customBarHeight_ = height;
    emit drawRequested();
}

// A cancelled dialog leaves the colour unchanged and emits nothing.
void CompositionPanel::chooseColour() {
    const std::optional<Rgb> chosen = dialogs_.chooseColour(this, colour_);
    if (!chosen) {
        return;
    }
    colour_ = *chosen;
    showColour();
    emit optionChanged();
}

// The button shows the colour as upper-case "#RRGGBB" on that colour. Its text is white when
// lightness is below 128, so black (lightness 0) gets white text and white gets black text.
void CompositionPanel::showColour() {
    const QString name = QColor::fromRgb(colour_).name();
    colourButton_->setText(name.toUpper());
    colourButton_->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;")
            .arg(name, QColor::fromRgb(colour_).lightness() < 128 ? "white" : "black"));
}

SymbolStyle CompositionPanel::style() const {
    SymbolStyle style;
    style.kind = currentKind();
    style.digits = digitEdit_->text();
    style.checkDigit = checkDigitLabel_->text();
    style.magnificationIndex = magnificationBox_->currentIndex();
    style.customBarHeight = customBarHeight_;
    style.digitFont = digitFontBox_->currentText();
    style.colour = colour_;
    style.showDigits = showDigitsBox_->isChecked();
    style.quietZoneMarkers = markersBox_->isChecked();
    style.topText = topTextEdit_->text();
    style.bottomText = bottomTextEdit_->text();
    style.textFont = textFontBox_->currentText();
    style.showBorder = showBorderBox_->isChecked();
    return style;
}

QString CompositionPanel::composedCode() const {
    return digitEdit_->text() + checkDigitLabel_->text();
}

// A row that kindAt cannot map, such as -1 when the combo is empty, falls back to EAN-13.
BarcodeKind CompositionPanel::currentKind() const {
    return kindAt(kindBox_->currentIndex()).value_or(BarcodeKind::Ean13);
}

// The blocker lasts only for the index change, so currentIndexChanged never reaches runKindChange.
// With runChange false, the digits already typed stay, as when a kind is set from a file.
void CompositionPanel::selectKind(BarcodeKind kind, bool runChange) {
    {
        const QSignalBlocker quiet(kindBox_);
        kindBox_->setCurrentIndex(kindIndex(kind));
    }
    if (runChange) {
        runKindChange();
    }
    // Digits kept under another kind must not keep the check digit of the old one.
    updateCheckDigit();
}

void CompositionPanel::setDigits(const QString& digits) { digitEdit_->setText(digits); }

// The font boxes are connected to optionChanged, so filling and selecting them here can emit it.
// The main window turns that into a redraw only while a symbol is shown.
void CompositionPanel::fillFontLists(const QStringList& families) {
    const QStringList items = fontListItems(families);
    digitFontBox_->addItems(items);
    textFontBox_->addItems(items);
    digitFontBox_->setCurrentText(digitFontChoice(items));
    textFontBox_->setCurrentText(kTextFont);
}

}  // namespace cm
