/*
 * Builds a modal dialog with two radio buttons, blank checked at start, and confirm and cancel
 * buttons. Confirm stores the checked choice in chosen_ and accepts. Cancel, or closing the
 * window, leaves chosen_ empty. ask runs the dialog with exec and returns chosen, so a caller
 * reads nullopt as a cancellation.
 */
#include "composer/batch/separator_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cm {

SeparatorDialog::SeparatorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Barcode Vexel"));

    auto* group = new QGroupBox(QStringLiteral("请选择分割符号："), this);
    blank_ = new QRadioButton(QStringLiteral("以空格分割"), group);
    blank_->setObjectName(QStringLiteral("单选框1"));
    // Checked at start, so pressing confirm without touching the choices yields Blank.
    blank_->setChecked(true);
    auto* lineBreak = new QRadioButton(QStringLiteral("以换行分割"), group);
    lineBreak->setObjectName(QStringLiteral("单选框2"));
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(blank_);
    choices->addWidget(lineBreak);

    auto* confirm = new QPushButton(QStringLiteral("确认(&O)"), this);
    confirm->setObjectName(QStringLiteral("按钮1"));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cancel->setObjectName(QStringLiteral("按钮2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(confirm, &QPushButton::clicked, this, [this] {
        // Only the blank button is tested: the two radios share the group box and one of them
        // starts checked, so any state other than blank means LineBreak.
        chosen_ = blank_->isChecked() ? Separator::Blank : Separator::LineBreak;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<Separator> SeparatorDialog::ask(QWidget* parent) {
    SeparatorDialog dialog(parent);
    // The result of exec is ignored: chosen_ is set only by the confirm handler, so it alone tells
    // confirm from cancel.
    dialog.exec();
    return dialog.chosen();
}

}  // namespace cm
