#pragma once
// Shows the label-sheet window on the process-wide print job, modal over the main window, and
// knows whether one is open.

#include <QPointer>

#include "composer/printing/print_target.h"

class QDialog;
class QWidget;

namespace cm {

struct Services;

class PrintWindowHost {
public:
    explicit PrintWindowHost(Services& services);

    // Where print jobs go; the system's default printer unless replaced.
    void setPrinterFactory(PrinterFactory printers) { printers_ = std::move(printers); }
    void closeOpenWindow();
    // Returns once the window has closed.
    void openOver(QWidget* parent);

private:
    Services& services_;
    PrinterFactory printers_;
    QPointer<QDialog> open_;
};

}  // namespace cm
