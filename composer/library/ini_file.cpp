/*
 * One key of a GBK, CRLF-separated INI file is set. The whole file is read into lines, and the
 * section and key are found by trimmed, case-insensitive matches. The entry is then replaced,
 * inserted or appended, and the whole file is written back with writeFileAtomically. A file that
 * does not exist is treated as empty.
 */
#include "composer/platform/files/atomic_file.h"
#include "composer/library/ini_file.h"

#include <QFile>
#include <QStringList>

#include "composer/platform/text/gbk_text.h"

namespace cm {

namespace {

bool isSectionLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']');
}

// The brackets are stripped before the name is trimmed, so "[ Main ]" matches the section "main".
bool isSection(const QString& line, const QString& section) {
    return isSectionLine(line) && line.trimmed()
                                          .mid(1, line.trimmed().size() - 2)
                                          .trimmed()
                                          .compare(section, Qt::CaseInsensitive) == 0;
}

bool isKey(const QString& line, const QString& key) {
    // equals > 0 rejects a line that starts with '=' as well as a line with no '='.
    const qsizetype equals = line.indexOf('=');
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool setIniValue(const QString& path, const QString& section, const QString& key,
                 const QString& value) {
    QStringList lines;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            return false;
        }
        lines = fromGbk(existing.readAll()).split(QStringLiteral("\r\n"));
        // The join below adds the final CRLF back, so dropping the empty piece after it keeps each
        // write from adding a blank line.
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
    }
    const QString entry = key + '=' + value;
    qsizetype sectionAt = -1;
    // Only the first matching section is used; later sections with the same name are left as they
    // are.
    for (qsizetype i = 0; i < lines.size() && sectionAt < 0; ++i) {
        if (isSection(lines[i], section)) {
            sectionAt = i;
        }
    }
    if (sectionAt < 0) {
        lines << '[' + section + ']' << entry;
    } else {
        qsizetype end = sectionAt + 1;
        while (end < lines.size() && !isSectionLine(lines[end])) {
            ++end;
        }
        qsizetype keyAt = -1;
        for (qsizetype i = sectionAt + 1; i < end && keyAt < 0; ++i) {
            if (isKey(lines[i], key)) {
                keyAt = i;
            }
        }
        if (keyAt >= 0) {
            lines[keyAt] = entry;
        } else {
            // After the section's last entry, before blank lines that separate it.
            qsizetype at = end;
            while (at > sectionAt + 1 && lines[at - 1].trimmed().isEmpty()) {
                --at;
            }
            lines.insert(at, entry);
        }
    }
    return writeFileAtomically(path,
                               toGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

}  // namespace cm
