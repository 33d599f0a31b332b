#pragma once
// Starting programs and opening documents through the desktop, never through a shell.

#include "composer/platform/system/services.h"

namespace cm {

class SystemLauncher final : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openDocument(const QString& fileOrUrl) override;
};

// A local path becomes a file URL; "http://...", "mailto:..." and the like stay addresses.
QUrl documentUrl(const QString& fileOrUrl);

}  // namespace cm
