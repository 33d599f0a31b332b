#pragma once
// The installer's dialogs for tests: every message recorded, answers from a queue (an empty
// queue answers Yes), folders from a queue (an empty queue cancels).

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "installer/ui/installer_dialogs.h"

namespace inst::test {

class ScriptedDialogs final : public InstallerDialogs {
public:
    struct Message {
        QString text;
        MessageKind kind;
    };

    bool message(QWidget*, const QString& text, MessageKind kind) override {
        messages.push_back({text, kind});
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString& prompt) override {
        folderPrompts.push_back(prompt);
        if (folders.empty()) {
            return std::nullopt;
        }
        const QString folder = folders.front();
        folders.pop_front();
        return folder;
    }

    std::vector<Message> messages;
    std::deque<bool> answers;
    std::deque<QString> folders;
    std::vector<QString> folderPrompts;
};

}  // namespace inst::test
