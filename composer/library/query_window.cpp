/*
 * Builds and drives the barcode query window: a code box, a kind box, read-only labels for the
 * found record, a stock date and a picture preview. Keys from every control pass through
 * eventFilter, which sends typing into the code box and lets Enter there run lookUp; lookUp finds
 * the code in the product table through its code index and fills the labels, showing prices only
 * in the advanced mode that chooseMode grants after the password check. start must run after
 * construction to open the table; closeEvent closes it again.
 */
#include "composer/library/query_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "composer/library/library_form.h"
#include "composer/library/library_texts.h"
#include "composer/library/picture_window.h"
#include "composer/library/placed_control.h"
#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

// A code box holding this many characters holds a complete code of the kind; UPC-A counts 13
// as EAN-13 does, so a scanner reading UPC-A as EAN-13 fills it too.
constexpr int kCompleteLength[kKindCount] = {13, 8, 13, 7};

// One label of the record: the field it shows, its caption and its place; the caption takes
// kCaptionWidth and the value follows it.
struct FieldLabel {
    ProductField field;
    const char* caption;
    int x, y, width;
};

// The record's labels, named after their fields, with their captions beside them.
constexpr FieldLabel kFieldLabels[] = {
    {ProductField::Manufacturer, "厂商识别代码:", 20, 140, 200},
    {ProductField::Number, "产品编号:", 20, 166, 200},
    {ProductField::Name, "产品名称:", 20, 192, 240},
    {ProductField::Origin, "产品产地:", 20, 218, 240},
    {ProductField::Grade, "等级:", 20, 244, 200},
    {ProductField::Quantity, "数量:", 20, 270, 200},
    {ProductField::RetailPrice, "零售价格:", 20, 322, 200},
    {ProductField::WholesalePrice, "批发价格:", 20, 348, 200},
    {ProductField::Remark, "备注:", 20, 374, 300},
};

constexpr int kCaptionWidth = 96;

}  // namespace

QueryWindow::QueryWindow(Services& services, RecordDatabase& db, PasswordCheck checkPassword,
                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(services),
      db_(db),
      checkPassword_(std::move(checkPassword)),
      folder_(DataFolder::ofRunFolder(services.runFolder)) {
    setObjectName(QStringLiteral("QueryWindow"));
    setWindowTitle(QStringLiteral("条码查询窗口"));
    setFixedSize(600, 420);
    build();
}

QueryWindow::~QueryWindow() = default;

void QueryWindow::build() {
    closeButton_ = placed(new QToolButton(this), "超级按钮1", 562, 6, 30, 30);
    closeButton_->setIcon(QIcon(QStringLiteral(":/assets/pictures/exit.png")));
    closeButton_->setIconSize(QSize(24, 24));
    closeButton_->setAutoRaise(true);
    closeButton_->setToolTip(QStringLiteral("关闭"));
    connect(closeButton_, &QToolButton::clicked, this, &QWidget::close);

    mode_ = placed(new QComboBox(this), "组合框2", 20, 40, 100, 24);
    mode_->addItems({QStringLiteral("标准查询"), QStringLiteral("高级查询")});
    // Switching mode clears the code and fields and, for advanced, asks for the password.
    connect(mode_, &QComboBox::currentIndexChanged, this, &QueryWindow::chooseMode);
    placed(new QLabel(QStringLiteral("输入条码号码:"), this), nullptr, 136, 40, 96, 24);
    code_ = placed(new QLineEdit(this), "编辑框1", 232, 40, 180, 24);
    placed(
        new QLabel(QStringLiteral("    扫描枪直接扫描后即可查询或输入数字后直接按[回车键]查询。"),
                   this),
        "透明标签2", 20, 72, 560, 20)
        ->setWordWrap(true);

    placed(new QLabel(QStringLiteral("条码类型:"), this), nullptr, 20, 108, kCaptionWidth, 24);
    kind_ = placed(new QComboBox(this), "组合框1", 20 + kCaptionWidth, 108, 100, 24);
    for (const BarcodeKindInfo& kind : kBarcodeKinds) {
        // Items follow kBarcodeKinds order, so a combo index is a kind index into kCompleteLength.
        kind_->addItem(QString::fromUtf8(kind.name.data(), qsizetype(kind.name.size())));
    }
    // A scanner reads EAN-13 codes above all: the first digit of a second scan then empties
    // the box.
    kind_->setCurrentIndex(kindIndex(BarcodeKind::Ean13));

    for (const FieldLabel& f : kFieldLabels) {
        placed(new QLabel(QString::fromUtf8(f.caption), this), nullptr, f.x, f.y, kCaptionWidth,
               24);
        const QString name = productFieldName(f.field);
        QLabel* label = placed(new QLabel(this), nullptr, f.x + kCaptionWidth, f.y, f.width, 24);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // labels_ is indexed by field number; fields not listed in kFieldLabels get no label,
        // which clearFields allows for.
        labels_[size_t(f.field)] = label;
    }
    placed(new QLabel(QStringLiteral("进库日期:"), this), nullptr, 20, 296, kCaptionWidth, 24);
    date_ = placed(new QDateEdit(services_.clock.today(), this), "进库日期", 20 + kCaptionWidth,
                   296, 140, 24);
    // The date is display only; lookUp sets it from the record.
    date_->setReadOnly(true);
    date_->setDisplayFormat(QStringLiteral("yyyy年M月d日"));

    placed(new QLabel(QStringLiteral("图片预览:"), this), nullptr, 380, 108, 100, 24);
    picture_ = placed(new QLabel(this), "图片框1", 380, 136, 200, 200);
    picture_->setFrameShape(QFrame::Box);
    picture_->setAlignment(Qt::AlignCenter);
    noPicture_ = placed(new QLabel(QStringLiteral("没有图片"), this), "预览", 380, 226, 200, 20);
    noPicture_->setAlignment(Qt::AlignCenter);
    enlargeButton_ =
        placed(new QPushButton(QStringLiteral("放大图片"), this), "载入图片", 430, 346, 100, 28);
    connect(enlargeButton_, &QPushButton::clicked, this, &QueryWindow::enlarge);

    // The filter covers the code box and every other control that can take focus, so keys typed
    // anywhere reach eventFilter.
    code_->installEventFilter(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{kind_, mode_, date_, enlargeButton_, closeButton_}) {
        w->installEventFilter(this);
    }
}

bool QueryWindow::start() {
    if (!openProductTable(db_, folder_, services_.settings)) {
        services_.dialogs.message(this, kTableOpenFailedReinstall, MessageIcon::Stop);
        close();
        return false;
    }
    // The code index must be current for findByIndex in lookUp.
    db_.setCurrentIndex(kCodeIndexName);
    show();
    code_->setFocus();
    return true;
}

void QueryWindow::clearFields() {
    for (QLabel* label : labels_) {
        if (label) {
            label->clear();
        }
    }
}

void QueryWindow::clearRecord() {
    clearFields();
    enlargeTarget_.clear();
    picture_->clear();
    noPicture_->show();
}

void QueryWindow::chooseMode(int index) {
    code_->clear();
    clearFields();
    // The password is asked only when advanced is chosen and a check was given; short-circuiting
    // skips it for standard.
    advanced_ = index == 1 && checkPassword_ && checkPassword_(this);
    if (index == 1 && !advanced_) {
        // Blocked so resetting to standard does not call chooseMode again.
        const QSignalBlocker quiet(mode_);
        mode_->setCurrentIndex(0);
    }
}

bool QueryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == code_) {
        return codeKey(key->text(), enter);
    }
    // A character typed on another control starts the code box with it.
    const QString text = key->text();
    // Non-printing keys, such as Tab or the arrows, keep their usual effect on the control.
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return QWidget::eventFilter(watched, event);
    }
    clearRecord();
    code_->setText(text);
    code_->setFocus();
    code_->setCursorPosition(int(text.size()));
    // The key is consumed, so it does not also act on the control it was typed on.
    return true;
}

bool QueryWindow::codeKey(const QString& text, bool enter) {
    if (text.isEmpty() && !enter) {
        return false;  // moving the caret types nothing
    }
    // Any typed key or Enter clears the shown record first, so a failed lookUp leaves the fields
    // blank.
    clearRecord();
    const int kind = kind_->currentIndex();
    // With the box already holding a complete code for the current kind, it is emptied before the
    // key reaches it: after a 13-digit EAN-13 code, the next digit starts a new code. Returning
    // false lets the character be typed.
    if (!enter && kind >= 0 && kind < kKindCount && code_->text().size() == kCompleteLength[kind]) {
        code_->clear();
    }
    if (enter) {
        lookUp();
        // Enter is consumed once lookUp has run.
        return true;
    }
    return false;
}

void QueryWindow::lookUp() {
    // The shared database may have another table current; without the product table nothing is
    // looked up.
    if (!db_.setCurrentTable(kProductAlias)) {
        return;
    }
    db_.setCurrentIndex(kCodeIndexName);
    db_.firstRecord();
    const QString code = code_->text();
    if (!db_.findByIndex(code)) {
        return;
    }
    const ProductRecord r = readProductRecord(db_);
    labels_[size_t(ProductField::Number)]->setText(r.number);
    // The kind box follows the stored kind when its text matches a listed kind exactly; otherwise
    // it keeps its choice.
    const int kind = kind_->findText(r.kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (kind >= 0) {
        kind_->setCurrentIndex(kind);
    }
    labels_[size_t(ProductField::Manufacturer)]->setText(r.manufacturer);
    labels_[size_t(ProductField::Name)]->setText(r.name);
    labels_[size_t(ProductField::Origin)]->setText(r.origin);
    labels_[size_t(ProductField::Grade)]->setText(r.grade);
    labels_[size_t(ProductField::Quantity)]->setText(r.quantity);
    const QDate date = dateOfText(r.stockDate);
    // An unreadable date leaves the date shown before, as clearRecord does not reset it.
    if (date.isValid()) {
        date_->setDate(date);
    }
    if (advanced_) {
        const QString sign = r.yuan ? QStringLiteral("￥") : QStringLiteral("$");
        labels_[size_t(ProductField::RetailPrice)]->setText(sign + r.retailPrice);
        labels_[size_t(ProductField::WholesalePrice)]->setText(sign + r.wholesalePrice);
    }
    labels_[size_t(ProductField::Remark)]->setText(r.remark);
    // The picture is found by the typed code, not from the record's picture field.
    const QString name = findPicture(folder_, code);
    const QImage image = name.isEmpty() ? QImage() : QImage(picturePath(folder_, name));
    if (!image.isNull()) {
        noPicture_->hide();
        picture_->setPixmap(QPixmap::fromImage(
            image.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // Only a picture that loaded becomes the enlarge target.
        enlargeTarget_ = name;
    }
}

void QueryWindow::enlarge() {
    if (enlargeTarget_.isEmpty()) {
        return;
    }
    // The file is read again on click, so a picture removed since lookUp shows nothing.
    const QImage image(picturePath(folder_, enlargeTarget_));
    if (image.isNull()) {
        return;
    }
    PictureWindow window(image, this);
    window.exec();
}

void QueryWindow::closeEvent(QCloseEvent* event) {
    // Closing releases the product table and drops advanced mode before the host is told.
    db_.closeTable(kProductAlias);
    advanced_ = false;
    emit closed();
    event->accept();
}

}  // namespace cm
