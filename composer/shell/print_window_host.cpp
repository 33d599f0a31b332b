/*
 * Opens the label print window modally on the shared print job and keeps a guarded pointer to it,
 * so closeOpenWindow can close it from elsewhere.
 */
#include "composer/shell/print_window_host.h"

#include "composer/printing/label_print_window.h"

namespace cm {

PrintWindowHost::PrintWindowHost(Services& services)
    : services_(services), printers_(defaultPrinterFactory()) {}

void PrintWindowHost::closeOpenWindow() {
    if (open_) {
        open_->close();
    }
}

void PrintWindowHost::openOver(QWidget* parent) {
    LabelPrintWindow window(printJob(), services_, printers_, parent);
    // open_ is a QPointer, so it reads null once the stack-held window is destroyed on return, and
    // closeOpenWindow then does nothing.
    open_ = &window;
    window.exec();
}

}  // namespace cm
