#pragma once
// The print job the main window snapshots after drawing the style: "打印条码" for one code, or
// "打印选择" with the batch list's codes.

#include <QStringList>

#include "composer/printing/print_job.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

PrintJob panelJob(const SymbolStyle& style, const QStringList& codes);

}  // namespace cm
