/*
 * A fixed-size tool window that implements PrintProgress. The stop button's click only sets a
 * flag, which the print loop polls through stopRequested; begin and finish reset that flag.
 * letEventsRun hands control to the event pump, so a click can be delivered while a job runs.
 */
#include "composer/printing/print_progress_window.h"

#include <QLabel>
#include <QPushButton>

namespace cm {

// CustomizeWindowHint with only the title hint leaves the title bar without a close button, so the
// stop button is the only control on the window.
PrintProgressWindow::PrintProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      copyLabel_(new QLabel(QStringLiteral("1"), this)),
      pageLabel_(new QLabel(QStringLiteral("1"), this)),
      stopButton_(new QPushButton(QStringLiteral("终止打印(&P)"), this)) {
    setWindowTitle(QStringLiteral("正在进行打印,请稍后......"));
    setFixedSize(339, 168);
    auto* copyCaption = new QLabel(QStringLiteral("已打印份数："), this);
    auto* pageCaption = new QLabel(QStringLiteral("当前页号："), this);
    copyLabel_->setObjectName(QStringLiteral("份数标签"));
    pageLabel_->setObjectName(QStringLiteral("页号标签"));
    stopButton_->setObjectName(QStringLiteral("终止打印按钮"));
    copyCaption->setGeometry(48, 24, 110, 24);
    copyLabel_->setGeometry(160, 24, 120, 24);
    pageCaption->setGeometry(48, 56, 110, 24);
    pageLabel_->setGeometry(160, 56, 120, 24);
    stopButton_->setGeometry(110, 104, 120, 32);
    connect(stopButton_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
}

void PrintProgressWindow::begin() {
    stopRequested_ = false;
    // Both counters are reset so a second job does not start by showing the last job's numbers.
    copyLabel_->setText(QStringLiteral("1"));
    pageLabel_->setText(QStringLiteral("1"));
    show();
}

void PrintProgressWindow::showPage(int page, int copyNumber) {
    pageLabel_->setText(QString::number(page));
    copyLabel_->setText(QString::number(copyNumber));
    emit pageShown(page);
}

void PrintProgressWindow::letEventsRun() { pump_.runNow(); }

void PrintProgressWindow::finish() {
    hide();
    stopRequested_ = false;
}

}  // namespace cm
