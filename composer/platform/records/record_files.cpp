#include "composer/platform/records/record_files.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace cm {

namespace {

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

bool replaceFileAtomically(const QString& from, const QString& to, QString* error) {
    // std::filesystem::rename replaces the target in one step on POSIX and on Windows
    // (MoveFileEx with MOVEFILE_REPLACE_EXISTING); QFile::rename refuses an existing target.
    std::error_code code;
    std::filesystem::rename(nativePath(from), nativePath(to), code);
    if (code && error) {
        *error = QString::fromStdString(code.message());
    }
    return !code;
}

}  // namespace cm
