/*
 * Builds the paper and placement form and maps it onto a SheetLayout. readInto copies the form's
 * fields into the layout as numbers, leaving the label count, label size, border and crop options
 * as they were. showPaper fills the size fields from the paper table, or unlocks them for the
 * custom entry. Edits are forwarded through signals: the paper choice to paperChosen, the label
 * count to labelCountEdited, the single-tile box to singleTileClicked and the rest to
 * settingChanged. The owner then decides when to recompute.
 */
#include "composer/printing/sheet_settings_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string_view>

#include "composer/platform/text/text_numbers.h"

namespace cm {

namespace {

// A string_view need not end in a null, so the length is passed explicitly.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Both field readers parse through numberFromText, so decimal and integer fields read their text
// the same way.
float fieldNumber(const QLineEdit* field) {
    return static_cast<float>(numberFromText(field->text()));
}

// Sets the object name and returns the widget, so creating, naming and assigning fit in one
// expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QLineEdit* decimalField(const char* name, const QString& text, QWidget* parent) {
    auto* field = named(new QLineEdit(text, parent), name);
    // Accepts 0 to 99999 with two decimals in plain notation, so typed text never uses exponent
    // form. The validator is parented to the field and is deleted with it.
    auto* validator = new QDoubleValidator(0, 99999, 2, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
    return field;
}

QLineEdit* integerField(const char* name, const QString& text, QWidget* parent) {
    auto* field = named(new QLineEdit(text, parent), name);
    // Accepts 0 to 9999999. A start position of 0 passes here, and SheetLayout::firstSlot counts
    // it as 1.
    field->setValidator(new QIntValidator(0, 9999999, field));
    return field;
}

}  // namespace

int fieldInteger(const QLineEdit* field) {
    return static_cast<int>(truncToInteger(numberFromText(field->text())));
}

SheetSettingsPanel::SheetSettingsPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);

    auto* paperGroup = new QGroupBox(QStringLiteral("打印纸张:"), this);
    auto* paperGrid = new QGridLayout(paperGroup);
    paper_ = named(new QComboBox(paperGroup), "纸张组合框");
    for (const PaperKind& kind : kPaperKinds) {
        paper_->addItem(fromUtf8(kind.name));
    }
    // The size fields are filled from the same table entry as the selected default, and they stay
    // disabled unless the custom entry is chosen.
    paper_->setCurrentIndex(kDefaultPaper);
    const PaperKind& initialPaper = kPaperKinds[kDefaultPaper];
    paperWidth_ = decimalField("纸张宽度编辑框", fromUtf8(initialPaper.width), paperGroup);
    paperHeight_ = decimalField("纸张高度编辑框", fromUtf8(initialPaper.height), paperGroup);
    paperWidth_->setEnabled(false);
    paperHeight_->setEnabled(false);
    portrait_ = named(new QRadioButton(QStringLiteral("纵向"), paperGroup), "纵向单选框");
    landscape_ = named(new QRadioButton(QStringLiteral("横向"), paperGroup), "横向单选框");
    portrait_->setChecked(true);
    // The group keeps the two orientation buttons exclusive, with portrait checked from the start.
    auto* orientation = new QButtonGroup(paperGroup);
    orientation->addButton(portrait_);
    orientation->addButton(landscape_);
    paperGrid->addWidget(new QLabel(QStringLiteral("类型:")), 0, 0);
    paperGrid->addWidget(paper_, 0, 1, 1, 2);
    paperGrid->addWidget(new QLabel(QStringLiteral("宽度:")), 1, 0);
    paperGrid->addWidget(paperWidth_, 1, 1);
    paperGrid->addWidget(new QLabel(QStringLiteral("毫米")), 1, 2);
    paperGrid->addWidget(new QLabel(QStringLiteral("高度:")), 2, 0);
    paperGrid->addWidget(paperHeight_, 2, 1);
    paperGrid->addWidget(new QLabel(QStringLiteral("毫米")), 2, 2);
    paperGrid->addWidget(portrait_, 3, 1);
    paperGrid->addWidget(landscape_, 3, 2);
    column->addWidget(paperGroup);

    auto* spacingGroup = new QGroupBox(QStringLiteral("位置调整:"), this);
    auto* spacingGrid = new QGridLayout(spacingGroup);
    horizontalGap_ = decimalField("水平间距编辑框", QStringLiteral("2.00"), spacingGroup);
    verticalGap_ = decimalField("垂直间距编辑框", QStringLiteral("2.00"), spacingGroup);
    topMargin_ = decimalField("顶边位置编辑框", QStringLiteral("4.00"), spacingGroup);
    leftMargin_ = decimalField("左边位置编辑框", QStringLiteral("5.00"), spacingGroup);
    const std::pair<const char*, QLineEdit*> spacing[] = {{"水平间距:", horizontalGap_},
                                                          {"垂直间距:", verticalGap_},
                                                          {"顶边留空:", topMargin_},
                                                          {"左边留空:", leftMargin_}};
    // Each caption and field pair gets its own row with an mm label, in the array's order.
    int row = 0;
    for (const auto& [caption, field] : spacing) {
        spacingGrid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        spacingGrid->addWidget(field, row, 1);
        spacingGrid->addWidget(new QLabel(QStringLiteral("毫米")), row, 2);
        ++row;
    }
    column->addWidget(spacingGroup);

    auto* orderGroup = new QGroupBox(QStringLiteral("位置排列:"), this);
    auto* orderGrid = new QGridLayout(orderGroup);
    startPosition_ = integerField("打印起始位置编辑框", QStringLiteral("1"), orderGroup);
    horizontalOrder_ =
        named(new QRadioButton(QStringLiteral("水平方向"), orderGroup), "水平排列单选框");
    verticalOrder_ =
        named(new QRadioButton(QStringLiteral("垂直方向"), orderGroup), "垂直排列单选框");
    horizontalOrder_->setChecked(true);
    auto* order = new QButtonGroup(orderGroup);
    order->addButton(horizontalOrder_);
    order->addButton(verticalOrder_);
    mirror_ = named(new QCheckBox(QStringLiteral("镜像位置"), orderGroup), "打印镜像选择框");
    labelCount_ = integerField("标签数量编辑框", QStringLiteral("1"), orderGroup);
    singleTile_ = named(new QCheckBox(QStringLiteral("单个平铺"), orderGroup), "单个平铺选择框");
    singleTile_->setEnabled(false);
    orderGrid->addWidget(new QLabel(QStringLiteral("打印起始位置:")), 0, 0);
    orderGrid->addWidget(startPosition_, 0, 1, 1, 2);
    orderGrid->addWidget(new QLabel(QStringLiteral("排列顺序:")), 1, 0);
    orderGrid->addWidget(horizontalOrder_, 1, 1);
    orderGrid->addWidget(verticalOrder_, 1, 2);
    orderGrid->addWidget(mirror_, 2, 1);
    orderGrid->addWidget(new QLabel(QStringLiteral("打印数量:")), 3, 0);
    orderGrid->addWidget(labelCount_, 3, 1);
    orderGrid->addWidget(new QLabel(QStringLiteral("个")), 3, 2);
    orderGrid->addWidget(singleTile_, 4, 1);
    column->addWidget(orderGroup);
    column->addStretch();

    // Signals are connected only after every widget holds its initial value, so building the panel
    // emits none of them.
    connect(paper_, &QComboBox::currentIndexChanged, this, &SheetSettingsPanel::paperChosen);
    // Buttons use clicked, which fires on user action but not on setChecked. The edit fields use
    // textChanged, which also fires on setText. The paper size fields are not connected here, so
    // their changes are not forwarded through settingChanged.
    for (QRadioButton* button : {portrait_, landscape_, horizontalOrder_, verticalOrder_}) {
        connect(button, &QRadioButton::clicked, this, &SheetSettingsPanel::settingChanged);
    }
    connect(mirror_, &QCheckBox::clicked, this, &SheetSettingsPanel::settingChanged);
    for (QLineEdit* field :
         {horizontalGap_, verticalGap_, topMargin_, leftMargin_, startPosition_}) {
        connect(field, &QLineEdit::textChanged, this, &SheetSettingsPanel::settingChanged);
    }
    connect(labelCount_, &QLineEdit::textChanged, this, &SheetSettingsPanel::labelCountEdited);
    connect(singleTile_, &QCheckBox::clicked, this, &SheetSettingsPanel::singleTileClicked);
}

void SheetSettingsPanel::readInto(SheetLayout& layout) const {
    layout.paperKind = paper_->currentIndex();
    // The size fields hold mm and the layout keeps tenths of a mm, so 210.00 becomes 2100.
    layout.paperWidthTenths = fieldNumber(paperWidth_) * 10.0f;
    layout.paperHeightTenths = fieldNumber(paperHeight_) * 10.0f;
    // Landscape is read as "portrait not checked", so the group's single checked button decides
    // it.
    layout.landscape = !portrait_->isChecked();
    layout.horizontalGap = fieldNumber(horizontalGap_);
    layout.verticalGap = fieldNumber(verticalGap_);
    layout.topMargin = fieldNumber(topMargin_);
    layout.leftMargin = fieldNumber(leftMargin_);
    // Read through fieldInteger rather than fieldNumber, so the start position is a whole slot
    // number.
    layout.startPosition = fieldInteger(startPosition_);
    layout.verticalOrder = !horizontalOrder_->isChecked();
    layout.mirror = mirror_->isChecked();
}

// Enables the size fields for the custom entry only; any other index, including -1, disables them.
bool SheetSettingsPanel::showPaper(int index) {
    const bool custom = index == kCustomPaper;
    paperWidth_->setEnabled(custom);
    paperHeight_->setEnabled(custom);
    // Returns true only when the fields were refilled from the table. The custom entry, or -1 from
    // an empty combo, leaves the text as it was, so a custom size starts from the last paper
    // shown.
    if (custom || index < 0) {
        return false;
    }
    const PaperKind& paper = kPaperKinds[static_cast<std::size_t>(index)];
    paperWidth_->setText(fromUtf8(paper.width));
    paperHeight_->setText(fromUtf8(paper.height));
    return true;
}

}  // namespace cm
