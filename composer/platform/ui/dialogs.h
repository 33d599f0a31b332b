/*
 * Declares the port through which the composer talks to the user, together with its Qt
 * implementation. The port covers message boxes, text input, and file, folder, font and colour
 * pickers. Every picker returns std::optional, which is empty when the user cancels, so callers
 * branch on presence rather than on sentinel values.
 */
#pragma once
// Everything the composer asks or tells the user goes through this port, so tests can read
// every message and script every answer.

#include "composer/platform/drawing/surface.h"

#include <QFont>
#include <QString>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

// Forward-declared so the port needs no widget headers; parents are only passed through to the
// dialogs.
class QWidget;

namespace cm {

// Default caption for message boxes and the other dialogs' callers.
inline const QString kCaption = QStringLiteral("Barcode Vexel:");

enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// The answer reported when a box is closed rather than clicked is up to each implementation.
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A filter in the composer's pipe notation, plus the extension a save adds; QtDialogs converts it
// with toQtFilter and withDefaultExtension.
struct FileFilter {
    QString filter;            // "BMP位图|*.bmp|" style: description|pattern pairs
    QString defaultExtension;  // "*.bmp" style, added when the user types none
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns the button chosen; the buttons offered decide which answers are possible.
    virtual MessageAnswer message(QWidget* parent, const QString& text, MessageIcon icon,
                                  const QString& caption = kCaption,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    // nullopt when cancelled. A masked box shows "*" for every typed character.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt,
                                         const QString& caption, const QString& initial = {},
                                         bool masked = false) = 0;
    virtual std::optional<QString> openFile(QWidget* parent, const QString& caption,
                                            const FileFilter& filter, const QString& folder = {}) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& caption,
                                            const FileFilter& filter, const QString& folder = {}) = 0;
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                                const QString& folder = {}) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // nullopt when cancelled, as for the font.
    virtual std::optional<Rgb> chooseColour(QWidget* parent, Rgb initial) = 0;
};

// Qt dialogs.
class QtDialogs final : public Dialogs {
public:
    // Overrides repeat no default arguments. Defaults therefore apply only to calls made through a
    // Dialogs reference; calls through a QtDialogs reference must pass every argument.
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
};

}  // namespace cm
