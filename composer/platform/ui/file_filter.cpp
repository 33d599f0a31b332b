/*
 * Translates the composer's pipe-separated dialog filters into Qt's filter syntax, and appends a
 * default extension to saved paths that lack one.
 */
#include "composer/platform/ui/file_filter.h"

#include <QFileInfo>
#include <QStringList>

namespace cm {

QString toQtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read two by two. A trailing '|' leaves an unpaired empty last part, which the loop
    // never reaches; "BMP|*.bmp|" splits into three parts and yields one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            continue;
        }
        const QString patterns = parts[i + 1]
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                     .join(QLatin1Char(' '))
                                     .trimmed();
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.isEmpty() ? QStringLiteral("(*)") : filters.join(QStringLiteral(";;"));
}

QString withDefaultExtension(const QString& path, const QString& defaultExtension) {
    QString extension = defaultExtension;
    while (extension.startsWith(QLatin1Char('*')) || extension.startsWith(QLatin1Char('.'))) {
        extension.remove(0, 1);
    }
    // Any dot in the file name counts as an extension, so "a.b" stays unchanged; dots in folder
    // names do not count.
    if (path.isEmpty() || extension.isEmpty() || QFileInfo(path).fileName().contains('.')) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

}  // namespace cm
