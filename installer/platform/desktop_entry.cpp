/*
 * Builds and writes freedesktop desktop entry text. Exec arguments are quoted with backslash
 * escapes, other values have backslash, newline and carriage return escaped, and the written file
 * is made executable for its owner.
 */
#include "installer/platform/desktop_entry.h"

#include <QFile>

#include "installer/install/ini_file.h"

namespace inst {

QString execArgument(const QString& argument) {
    QString a = argument;
    // The backslash is escaped first, so the backslashes added for the other characters are not
    // doubled. For example, a"b becomes "a\"b".
    for (const char16_t c : {u'\\', u'"', u'`', u'$'}) {
        a.replace(QChar(c), u"\\"_qs + QChar(c));
    }
    // "%" is doubled so the launcher does not take it for a field code: 50% becomes "50%%".
    a.replace(u'%', u"%%"_qs);
    return u'"' + a + u'"';
}

QString desktopEntry(const std::vector<std::pair<QString, QString>>& keys) {
    QString text = u"[Desktop Entry]\n"_qs;
    for (const auto& [key, value] : keys) {
        QString v = value;
        // The backslash comes first here too; a newline becomes the two characters "\n", so each
        // value stays on one line.
        v.replace(u'\\', u"\\\\"_qs).replace(u'\n', u"\\n"_qs).replace(u'\r', u"\\r"_qs);
        text += key + u'=' + v + u'\n';
    }
    return text;
}

bool writeDesktopEntry(const QString& path, const std::vector<std::pair<QString, QString>>& keys) {
    if (!writeWholeFile(path, desktopEntry(keys).toUtf8())) {
        return false;
    }
    // The permission is set only after a successful write; either failure returns false.
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

}  // namespace inst
