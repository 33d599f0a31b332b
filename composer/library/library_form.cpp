/*
 * The library window's data form is built from named widgets, and one ProductRecord is moved into
 * and out of it. The kind combo box decides the code box's maximum length. chooseKind empties the
 * code and applies the kind's limit, while setCode raises the limit to fit a stored code. Pictures
 * are scaled into a fixed box, and a "没有图片" label over the box is hidden once an image loads.
 */
#include "composer/library/library_form.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "composer/platform/text/date_text.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// "条码号码" takes the kind's code length; UPC-A takes 13 as EAN-13 does.
constexpr int kCodeLimits[kKindCount] = {13, 8, 13, 7};
// The picture box and the label laid over it both take this size, so the label covers the whole
// box.
constexpr QSize kPictureSize(150, 118);

// Each widget gets an object name so it can be looked up by name, as button() does for the command
// buttons.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QLineEdit* edit(const char* name) { return named(new QLineEdit, name); }

}  // namespace

QDate dateOfText(const QString& text) {
    // The numbers may have any length. An impossible day such as 2011年2月30日 matches the pattern
    // but gives an invalid QDate.
    static const QRegularExpression form(QStringLiteral("^(\\d+)年(\\d+)月(\\d+)日$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                        : QDate();
}

LibraryForm::LibraryForm(const QDate& today, QWidget* parent)
    : QGroupBox(QStringLiteral("条码资料填写："), parent) {
    setObjectName(QStringLiteral("条码资料填写"));
    kindBox_ = named(new QComboBox, "组合框1");
    for (const BarcodeKindInfo& kind : kBarcodeKinds) {
        kindBox_->addItem(QString::fromUtf8(kind.name.data(), qsizetype(kind.name.size())));
    }
    code_ = edit("条码号码");
    manufacturer_ = edit("厂商识别代码");
    number_ = edit("产品编号");
    name_ = edit("产品名称");
    origin_ = edit("产品产地");
    grade_ = edit("等级");
    quantity_ = edit("数量");
    date_ = named(new QDateEdit(today), "进库日期");
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setCalendarPopup(true);
    retail_ = edit("零售价格");
    wholesale_ = edit("批发价格");
    yuan_ = named(new QRadioButton(QStringLiteral("人民币(￥)")), "人民币");
    dollar_ = named(new QRadioButton(QStringLiteral("美元(＄)")), "美元");
    yuan_->setChecked(true);
    remark_ = edit("备注");

    picture_ = named(new QLabel, "图片框11");
    picture_->setFixedSize(kPictureSize);
    picture_->setFrameShape(QFrame::Box);
    picture_->setAlignment(Qt::AlignCenter);
    // The label is a child of the picture box rather than of the grid, so it lies over the picture
    // instead of beside it.
    noPicture_ = named(new QLabel(QStringLiteral("没有图片"), picture_), "透明标签6");
    noPicture_->setAlignment(Qt::AlignCenter);
    noPicture_->setGeometry(0, 0, kPictureSize.width(), kPictureSize.height());
    auto* choosePicture = named(new QPushButton(QStringLiteral("设置图片")), "载入图片");

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    // Puts a right-aligned caption in the given column and the field in the next column, spanning
    // `span` columns.
    const auto pair = [grid](int row, int column, const QString& caption, QWidget* field,
                             int span = 1) {
        grid->addWidget(new QLabel(caption), row, column, Qt::AlignRight);
        grid->addWidget(field, row, column + 1, 1, span);
    };
    pair(0, 0, QStringLiteral("条码类型:"), kindBox_);
    pair(0, 2, QStringLiteral("条码号码:"), code_);
    pair(0, 4, QStringLiteral("厂商识别代码:"), manufacturer_);
    pair(1, 0, QStringLiteral("产品编号:"), number_);
    pair(1, 2, QStringLiteral(" 产品名称:"), name_, 3);
    pair(2, 0, QStringLiteral("产品产地:"), origin_);
    pair(2, 2, QStringLiteral("等级:"), grade_);
    pair(2, 4, QStringLiteral("数量:"), quantity_);
    pair(3, 0, QStringLiteral("进库日期:"), date_);
    pair(3, 2, QStringLiteral("零售价格:"), retail_);
    pair(3, 4, QStringLiteral("批发价格:"), wholesale_);
    auto* currency = new QHBoxLayout;
    currency->addWidget(yuan_);
    currency->addWidget(dollar_);
    grid->addLayout(currency, 4, 0, 1, 2);
    pair(4, 2, QStringLiteral("备注:"), remark_, 3);
    searchRow_ = new QHBoxLayout;
    grid->addLayout(searchRow_, 5, 0, 1, 6);
    auto* buttons = new QHBoxLayout;
    // button() looks up the object names, not the captions; for example "打印5" finds the button
    // captioned "打印条码".
    for (const auto& [name, text] : {std::pair{"添加", "添加"},
                                     {"修改", "修改"},
                                     {"删除", "删除"},
                                     {"打印5", "打印条码"},
                                     {"打印1", "打印报表"}}) {
        buttons->addWidget(named(new QPushButton(QString::fromUtf8(text)), name));
    }
    grid->addLayout(buttons, 6, 0, 1, 6);
    grid->addWidget(picture_, 0, 6, 4, 1, Qt::AlignCenter);
    grid->addWidget(choosePicture, 4, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // The code box gets the EAN-13 limit before any kind is chosen.
    limitCodeLength(cm::kindIndex(BarcodeKind::Ean13), 0);
    // activated fires only on a user's choice, not on setCurrentIndex, so showRecord and
    // chooseKind never emit kindChosen.
    connect(kindBox_, &QComboBox::activated, this, [this](int kind) {
        chooseKind(kind);
        emit kindChosen(kind);
    });
}

QPushButton* LibraryForm::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromUtf8(name));
}

ProductRecord LibraryForm::record(const QString& picture) const {
    return {number_->text(),
            code_->text(),
            kindName(),
            manufacturer_->text(),
            name_->text(),
            origin_->text(),
            grade_->text(),
            quantity_->text(),
            dateText(date_->date()),
            retail_->text(),
            wholesale_->text(),
            remark_->text(),
            picture,
            yuan_->isChecked()};
}

void LibraryForm::showRecord(const ProductRecord& record) {
    // A kind name the list does not know leaves the combo box on its current item. setCode then
    // takes its limit from that item.
    const std::optional<BarcodeKind> kind = kindOfName(record.kind.toStdString());
    if (kind) {
        kindBox_->setCurrentIndex(cm::kindIndex(*kind));
    }
    number_->setText(record.number);
    setCode(record.code);
    manufacturer_->setText(record.manufacturer);
    name_->setText(record.name);
    origin_->setText(record.origin);
    grade_->setText(record.grade);
    quantity_->setText(record.quantity);
    const QDate date = dateOfText(record.stockDate);
    // A date that does not read as one keeps the box's previous day instead of being shown blank.
    if (date.isValid()) {
        date_->setDate(date);
    }
    retail_->setText(record.retailPrice);
    wholesale_->setText(record.wholesalePrice);
    (record.yuan ? yuan_ : dollar_)->setChecked(true);
    remark_->setText(record.remark);
}

void LibraryForm::clearTexts() {
    for (QLineEdit* box : {number_, code_, manufacturer_, name_, origin_, grade_, quantity_,
                           retail_, wholesale_, remark_}) {
        box->clear();
    }
}

QString LibraryForm::code() const { return code_->text(); }

void LibraryForm::setCode(const QString& code) {
    // A stored code longer than its kind's limit is shown whole, so "修改" cannot cut it.
    limitCodeLength(kindIndex(), int(code.size()));
    code_->setText(code);
}

int LibraryForm::kindIndex() const { return kindBox_->currentIndex(); }

QString LibraryForm::kindName() const { return kindBox_->currentText(); }

void LibraryForm::chooseKind(int kind) {
    kindBox_->setCurrentIndex(kind);
    // The code is emptied before the new limit is set, so setMaxLength has no old text to cut.
    code_->clear();
    limitCodeLength(kind, 0);
}

void LibraryForm::limitCodeLength(int kind, int atLeast) {
    // An index outside the table, such as -1 from an empty combo box, uses the first kind's limit.
    // For kind 1 with atLeast 10, the limit is max(8, 10) = 10.
    const int limit = kind >= 0 && kind < kKindCount ? kCodeLimits[kind] : kCodeLimits[0];
    code_->setMaxLength(qMax(limit, atLeast));
}

QDate LibraryForm::stockDate() const { return date_->date(); }

void LibraryForm::showPicture(const QString& path) {
    // An empty path gives a null pixmap without a load attempt; a missing or unreadable file also
    // gives a null pixmap.
    const QPixmap pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (pixmap.isNull()) {
        picture_->clear();
        noPicture_->show();
        return;
    }
    // KeepAspectRatio fits the image inside 150×118, so a 300×118 picture becomes 150×59.
    picture_->setPixmap(pixmap.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    noPicture_->hide();
}

}  // namespace cm
