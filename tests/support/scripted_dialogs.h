#pragma once
// The Dialogs port for tests.

#include "composer/platform/ui/dialogs.h"

namespace cm {

// Records every message and answers from a queue, for tests. An empty queue answers Ok / Yes to
// messages and cancels every other dialog; an answer of the wrong kind fails loudly.
class ScriptedDialogs final : public Dialogs {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        QString caption;
        MessageButtons buttons;
    };
    struct Cancel {};
    using Answer = std::variant<MessageAnswer, QString, QFont, Rgb, Cancel>;

    void queue(Answer answer);
    const std::vector<Message>& messages() const { return messages_; }
    // Every prompt of input boxes and captions of file dialogs, in order.
    const std::vector<QString>& prompts() const { return prompts_; }
    void reset() {
        messages_.clear();
        prompts_.clear();
        answers_.clear();
    }
    bool allAnswersUsed() const { return answers_.empty(); }

    MessageAnswer message(QWidget* parent, const QString& text, MessageIcon icon,
                          const QString& caption, MessageButtons buttons) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& caption,
                                 const QString& initial, bool masked) override;
    std::optional<QString> openFile(QWidget* parent, const QString& caption,
                                    const FileFilter& filter, const QString& folder) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& caption,
                                    const FileFilter& filter, const QString& folder) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                        const QString& folder) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<Rgb> chooseColour(QWidget* parent, Rgb initial) override;

private:
    std::optional<Answer> next();
    std::vector<Message> messages_;
    std::vector<QString> prompts_;
    std::deque<Answer> answers_;
};

}  // namespace cm
