#pragma once
// Dialogs for work without a user (the command line, benchmarks): every message is kept, not
// shown, and answered with the given answer; every other dialog is cancelled.

#include "composer/platform/ui/dialogs.h"

namespace cm {

class UnattendedDialogs final : public Dialogs {
public:
    explicit UnattendedDialogs(MessageAnswer answer = MessageAnswer::Ok) : answer_(answer) {}

    const QString& lastMessage() const { return lastMessage_; }
    void forget() { lastMessage_.clear(); }

    MessageAnswer message(QWidget*, const QString& text, MessageIcon, const QString&,
                          MessageButtons) override {
        lastMessage_ = text;
        return answer_;
    }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&,
                                 bool) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<Rgb> chooseColour(QWidget*, Rgb) override { return std::nullopt; }

private:
    MessageAnswer answer_;
    QString lastMessage_;
};

}  // namespace cm
