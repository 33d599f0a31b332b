#pragma once
// How the installer talks to the user; tests answer from a script.

#include <QString>
#include <optional>

class QWidget;

namespace inst {

enum class MessageKind {
    // Error icon, caption "错误", OK.
    Error,
    // Question icon, caption "询问", Yes and No with No as the default; true = Yes.
    Question,
};

class InstallerDialogs {
public:
    virtual ~InstallerDialogs() = default;
    virtual bool message(QWidget* parent, const QString& text, MessageKind kind) = 0;
    // Our own folder dialog, used when no setup library offers its browser.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& prompt) = 0;
};

class QtInstallerDialogs final : public InstallerDialogs {
public:
    bool message(QWidget* parent, const QString& text, MessageKind kind) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& prompt) override;
};

}  // namespace inst
