#pragma once
// The setup library the installer loads by name at run time: control registration, product
// registration and a folder browser. Without it, nothing is registered and our own folder dialog
// serves.

#include <QLibrary>
#include <QString>
#include <optional>

namespace inst {

class SetupLibrary {
public:
    virtual ~SetupLibrary() = default;
    // True when the control was registered.
    virtual bool regocx(const QString& file, const QString& text) = 0;
    virtual void reg(const QString& productName, const QString& installDir,
                     const QString& mainProgram, bool startMenu, bool desktop, bool uninstall) = 0;
    // The chosen folder; empty when none was chosen; nullopt when the library has no browser.
    virtual std::optional<QString> viewDir(void* owner, const QString& prompt) = 0;
};

// The library "setup" from the installer's own folder or the system's library path.
class LoadedSetupLibrary final : public SetupLibrary {
public:
    explicit LoadedSetupLibrary(const QString& programFolder);
    bool loaded() const { return library_.isLoaded(); }

    bool regocx(const QString& file, const QString& text) override;
    void reg(const QString& productName, const QString& installDir, const QString& mainProgram,
             bool startMenu, bool desktop, bool uninstall) override;
    std::optional<QString> viewDir(void* owner, const QString& prompt) override;

private:
    QLibrary library_;
};

}  // namespace inst
