#pragma once
// Services that do nothing: no program starts, no printer exists. For tests and benchmarks that
// build windows without touching the system.

#include "composer/platform/system/services.h"

namespace cm {

class NoLauncher final : public Launcher {
public:
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openDocument(const QString&) override { return false; }
};

class NoPrinters final : public PrinterDirectory {
public:
    QString defaultPrinterName() const override { return {}; }
};

}  // namespace cm
