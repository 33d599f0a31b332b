#pragma once
// The system's printers as Qt sees them.

#include "composer/platform/system/services.h"

namespace cm {

class SystemPrinterDirectory final : public PrinterDirectory {
public:
    QString defaultPrinterName() const override;
};

}  // namespace cm
