/*
 * Every dialog call takes the front of one shared answer queue, so answers must be queued in the
 * exact order the code under test opens messages, input boxes and file, folder, font and colour
 * dialogs. Messages are recorded in full; input and file dialogs record their prompt or caption;
 * the font and colour dialogs record nothing. take turns a queued answer into the result type the
 * dialog needs and reports a test failure when the type does not fit.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "composer/platform/ui/file_filter.h"

namespace cm {

namespace {

// The scripted answer of the expected kind; a Cancel or an empty queue gives nullopt, any other
// kind is a mistake in the test's script.
template <typename T>
std::optional<T> take(std::optional<ScriptedDialogs::Answer> answer, const char* dialog) {
    // Cancel is checked first, so a queued Cancel dismisses any non-message dialog without a
    // failure.
    if (!answer || std::holds_alternative<ScriptedDialogs::Cancel>(*answer)) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&*answer)) {
        return *value;
    }
    // The wrong-kind answer has already been consumed; the test goes on with the dialog treated as
    // cancelled.
    ADD_FAILURE() << "the scripted answer for a " << dialog << " is of another kind";
    return std::nullopt;
}

}  // namespace

void ScriptedDialogs::queue(Answer answer) { answers_.push_back(std::move(answer)); }

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next() {
    // An empty queue gives nullopt, which each dialog turns into its own default.
    if (answers_.empty()) {
        return std::nullopt;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, MessageIcon icon,
                                       const QString& caption, MessageButtons buttons) {
    // Recorded before answering, so a message still shows up in messages() when the queue is
    // empty.
    messages_.push_back({text, icon, caption, buttons});
    const auto answer = next();
    if (!answer) {
        // With nothing queued, Ok and OkCancel boxes answer Ok and every other button set answers
        // Yes.
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
                   ? MessageAnswer::Ok
                   : MessageAnswer::Yes;
    }
    if (const auto* chosen = std::get_if<MessageAnswer>(&*answer)) {
        return *chosen;
    }
    // This includes a queued Cancel, which is not a MessageAnswer; a message has to be scripted
    // with a button.
    ADD_FAILURE() << "the scripted answer for the message \"" << text.toStdString()
                  << "\" is not a button";
    return MessageAnswer::Cancel;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString&,
                                              const QString&, bool) {
    prompts_.push_back(prompt);
    return take<QString>(next(), "input box");
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString& caption,
                                                 const FileFilter&, const QString&) {
    prompts_.push_back(caption);
    return take<QString>(next(), "open dialog");
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString& caption,
                                                 const FileFilter& filter, const QString&) {
    prompts_.push_back(caption);
    const auto chosen = take<QString>(next(), "save dialog");
    // A chosen name goes through withDefaultExtension with the filter's default extension before
    // it is returned; a cancel stays nullopt.
    return chosen ? std::optional<QString>(withDefaultExtension(*chosen, filter.defaultExtension))
                  : std::nullopt;
}

std::optional<QString> ScriptedDialogs::chooseFolder(QWidget*, const QString& caption,
                                                     const QString&) {
    prompts_.push_back(caption);
    return take<QString>(next(), "folder dialog");
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont&) {
    return take<QFont>(next(), "font dialog");
}

std::optional<Rgb> ScriptedDialogs::chooseColour(QWidget*, Rgb) {
    return take<Rgb>(next(), "colour dialog");
}

}  // namespace cm
