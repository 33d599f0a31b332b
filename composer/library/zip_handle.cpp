/*
 * Opens libzip archives by paths in the form libzip takes and turns libzip error codes into text.
 */
#include "composer/library/zip_handle.h"

#include <QFile>

namespace cm::zip {

QByteArray nativePath(const QString& path) {
#ifdef Q_OS_WIN
    // libzip takes UTF-8 names on Windows.
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

Archive open(const QString& path, int flags, QString* error) {
    int code = 0;
    // On failure libzip returns null and puts its error code in code.
    zip_t* raw = zip_open(nativePath(path).constData(), flags, &code);
    if (!raw && error) {
        // The code becomes a libzip error record only to read its message; fini releases it.
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        *error = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
    }
    return Archive(raw);
}

QString errorOf(zip_t* archive) { return QString::fromUtf8(zip_strerror(archive)); }

}  // namespace cm::zip
