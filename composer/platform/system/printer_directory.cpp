/*
 * Reports Qt's default printer name, or an empty name when Qt lists no printers at all.
 */
#include "composer/platform/system/printer_directory.h"

#include <QPrinterInfo>

namespace cm {

QString SystemPrinterDirectory::defaultPrinterName() const {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return {};
    }
    return QPrinterInfo::defaultPrinterName();
}

}  // namespace cm
