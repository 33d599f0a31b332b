/*
 * Checks that the command line names exactly one file, resolves it to an absolute path, opens it
 * and reads its header. Each failure maps to one fixed installer message.
 */
#include "installer/package/package_loader.h"

#include <QFile>
#include <QFileInfo>

#include "installer/package/installer_texts.h"
#include "installer/package/package_reader.h"

namespace inst {

PackageLoad loadPackage(const QStringList& arguments) {
    if (arguments.size() != 1) {
        return {std::nullopt, QString::fromUtf16(texts::kCommandLineError)};
    }
    const QString path = QFileInfo(arguments.first()).absoluteFilePath();
    if (!QFileInfo(path).isFile()) {
        return {std::nullopt, QString::fromUtf16(texts::kPackageMissing)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, QString::fromUtf16(texts::kPackageNotOpened)};
    }
    auto header = readPackageHeader(file);
    if (!header) {
        return {std::nullopt, QString::fromUtf16(texts::kPackageUnreadable)};
    }
    // Only the path and the header are kept; the QFile closes on return, so the payload must be
    // read by opening path again.
    return {LoadedPackage{path, std::move(*header)}, {}};
}

}  // namespace inst
