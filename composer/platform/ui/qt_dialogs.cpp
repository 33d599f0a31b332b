/*
 * Implements Dialogs with Qt's standard dialogs. Message boxes map the port's icon and button
 * enums to QMessageBox values, then map the pressed button back. The file pickers share
 * runFileDialog, so open and save differ only in accept and file mode. Every picker turns a cancel
 * into nullopt.
 */
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "composer/platform/ui/dialogs.h"
#include "composer/platform/ui/file_filter.h"
#include "composer/platform/drawing/unit_painter.h"

namespace cm {

namespace {

// None, and any value not listed, shows no icon.
QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// exec returns the pressed StandardButton as an int; Cancel and any other unlisted value fall to
// the default branch.
MessageAnswer fromQtButton(int button, MessageButtons offered) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Closing the box: a Yes/No question has no cancel, so it reads as No.
            return offered == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

std::optional<QString> runFileDialog(QWidget* parent, const QString& caption,
                                     const FileFilter& filter, const QString& folder,
                                     QFileDialog::AcceptMode mode) {
    // The filter text goes through toQtFilter, so an empty pipe filter lists every file.
    QFileDialog dialog(parent, caption, folder, toQtFilter(filter.filter));
    dialog.setAcceptMode(mode);
    // Open accepts only a file that already exists; save accepts any name, including one not yet
    // on disk.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The file chosen for saving is replaced without a second question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A rejected dialog and an accepted one with no selection both read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only a saved name gets the default extension; ".../label" with "*.bmp" becomes
    // ".../label.bmp". An opened name is returned as chosen.
    return mode == QFileDialog::AcceptSave ? withDefaultExtension(chosen, filter.defaultExtension)
                                           : chosen;
}

}  // namespace

MessageAnswer QtDialogs::message(QWidget* parent, const QString& text, MessageIcon icon,
                                 const QString& caption, MessageButtons buttons) {
    // The box lives only for this call, and exec blocks until the user answers or closes it.
    QMessageBox box(toQtIcon(icon), caption, text, toQtButtons(buttons), parent);
    return fromQtButton(box.exec(), buttons);
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt,
                                        const QString& caption, const QString& initial,
                                        bool masked) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt,
                              masked ? QLineEdit::Password : QLineEdit::Normal, initial, &accepted);
    // getText reports a cancel only through accepted; the returned text alone cannot tell an empty
    // answer from a cancel.
    return accepted ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& caption,
                                           const FileFilter& filter, const QString& folder) {
    return runFileDialog(parent, caption, filter, folder, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& caption,
                                           const FileFilter& filter, const QString& folder) {
    return runFileDialog(parent, caption, filter, folder, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& caption,
                                               const QString& folder) {
    // getExistingDirectory signals a cancel with an empty string, so an empty result is the only
    // cancel test here.
    const QString chosen = QFileDialog::getExistingDirectory(parent, caption, folder);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, initial, parent);
    return accepted ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<Rgb> QtDialogs::chooseColour(QWidget* parent, Rgb initial) {
    // The colour dialog returns an invalid colour when the user cancels.
    const QColor colour = QColorDialog::getColor(toQColor(initial), parent);
    if (!colour.isValid()) {
        return std::nullopt;
    }
    // Masking keeps the low 24 bits of the ARGB value, which hold red, green and blue, and drops
    // alpha.
    return static_cast<Rgb>(colour.rgb() & 0xFFFFFFu);
}

}  // namespace cm
