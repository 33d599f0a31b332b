#pragma once
// What the library asks of the main window: its composed code, its batch list, its window state
// and its label printing. The main window implements it; tests pass a stand-in.

#include <QString>

#include "composer/symbology/barcode_kind.h"

class QWidget;

namespace cm {

class CodeList;

class ComposerPort {
public:
    virtual ~ComposerPort() = default;

    // The main window itself, minimized while the library is open.
    virtual QWidget* composerWindow() = 0;
    // The text of "条码字符编辑框" as typed.
    virtual QString typedDigits() const = 0;
    // The typed digits followed by the check digit caption; the caption is empty while the
    // code is incomplete.
    virtual QString composedCode() const = 0;
    virtual bool composedCodeComplete() const = 0;
    // The item of "条码类型组合框1".
    virtual BarcodeKind composedKind() const = 0;
    virtual CodeList& batchList() = 0;
    // Shows the code (kind, digits without the check digit) in the main window, draws it and
    // opens the label print window on it, over the given window.
    virtual void printCode(BarcodeKind kind, const QString& digits, QWidget* over) = 0;
    virtual void closePrintWindow() = 0;
};

}  // namespace cm
