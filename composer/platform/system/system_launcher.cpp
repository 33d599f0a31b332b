/*
 * Opens documents and starts programs through Qt. startProgram detaches the new process without
 * waiting for it. openDocument first turns the text into a URL with documentUrl.
 */
#include "composer/platform/system/system_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace cm {

bool SystemLauncher::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::openDocument(const QString& fileOrUrl) {
    return QDesktopServices::openUrl(documentUrl(fileOrUrl));
}

QUrl documentUrl(const QString& fileOrUrl) {
    const QUrl url(fileOrUrl, QUrl::StrictMode);
    // One letter before ':' is a drive ("C:\..."), not a scheme.
    if (url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(fileOrUrl)) {
        return url;
    }
    // A relative path is resolved against the current directory, so "a.txt" becomes a file URL
    // carrying its absolute path.
    return QUrl::fromLocalFile(QFileInfo(fileOrUrl).absoluteFilePath());
}

}  // namespace cm
