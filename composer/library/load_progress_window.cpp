/*
 * Shows a fixed-size dialog with a label and a bar during long operations, closable only through
 * finish. start resets the bar, clears finishing_ and shows the dialog, setProgress moves the bar,
 * and finish sets finishing_ before calling close.
 */
#include "composer/library/load_progress_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "composer/platform/ui/dialogs.h"

namespace cm {

LoadProgressWindow::LoadProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LoadProgressWindow"));
    setWindowTitle(kCaption);
    // A title without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    label_ = new QLabel(kLoadingLabel, this);
    label_->setObjectName(QStringLiteral("透明标签1"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("进度条1"));
    // A 0..0 range makes the bar spin until start gives it a range.
    bar_->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    setFixedSize(320, 90);
}

void LoadProgressWindow::start(const QString& label, int maximum) {
    label_->setText(label);
    // A maximum of 0 would make the bar spin; an empty run shows an empty bar instead.
    bar_->setRange(0, qMax(maximum, 1));
    bar_->setValue(0);
    // The real maximum is kept apart because the bar's is raised to at least 1: start(label, 0)
    // gives a bar of 0..1 while maximum() returns 0.
    bar_->setProperty("maximumCount", maximum);
    finishing_ = false;
    show();
}

void LoadProgressWindow::setProgress(int value) { bar_->setValue(value); }

int LoadProgressWindow::progress() const { return bar_->value(); }

int LoadProgressWindow::maximum() const { return bar_->property("maximumCount").toInt(); }

QString LoadProgressWindow::label() const { return label_->text(); }

void LoadProgressWindow::finish() {
    finishing_ = true;
    close();
}

void LoadProgressWindow::closeEvent(QCloseEvent* event) {
    // A close from the title bar or any other caller than finish is ignored.
    if (finishing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace cm
