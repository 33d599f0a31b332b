/*
 * On Windows the hidden attribute is added to the file's current attributes; on other systems the
 * file is left untouched and true is returned.
 */
#include "composer/library/hidden_file.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace cm {

bool hideFile(const QString& path) {
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
#else
    Q_UNUSED(path);
    return true;
#endif
}

}  // namespace cm
