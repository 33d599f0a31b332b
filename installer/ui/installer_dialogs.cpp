/*
 * Qt's message boxes and directory picker behind InstallerDialogs, with captions taken from the
 * installer texts and the folder dialog opening at the home folder.
 */
#include "installer/ui/installer_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "installer/package/installer_texts.h"

namespace inst {

bool QtInstallerDialogs::message(QWidget* parent, const QString& text, MessageKind kind) {
    if (kind == MessageKind::Error) {
        QMessageBox::critical(parent, QString::fromUtf16(texts::kErrorCaption), text);
        return true;
    }
    // Only an explicit Yes gives true; No or any other way of closing the box gives false.
    return QMessageBox::question(parent, QString::fromUtf16(texts::kQuestionCaption), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtInstallerDialogs::chooseFolder(QWidget* parent, const QString& prompt) {
    const QString folder = QFileDialog::getExistingDirectory(parent, prompt, QDir::homePath());
    // A cancelled dialog returns an empty string, reported as nullopt.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace inst
