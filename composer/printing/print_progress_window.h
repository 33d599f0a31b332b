#pragma once
// The small window a running print job shows: copy and page numbers and a stop button.

#include <QWidget>

#include "composer/platform/ui/event_pump.h"
#include "composer/printing/page_printing.h"

class QLabel;
class QPushButton;

namespace cm {

class PrintProgressWindow final : public QWidget, public PrintProgress {
    Q_OBJECT
public:
    explicit PrintProgressWindow(QWidget* parent = nullptr);

    void begin() override;
    void showPage(int page, int copyNumber) override;
    void letEventsRun() override;
    bool stopRequested() const override { return stopRequested_; }
    void finish() override;

    QPushButton* stopButton() const { return stopButton_; }

signals:
    // The page now printing is shown, before its labels are drawn.
    void pageShown(int page);

private:
    QLabel* copyLabel_;
    QLabel* pageLabel_;
    QPushButton* stopButton_;
    EventPump pump_;
    bool stopRequested_ = false;
};

}  // namespace cm
