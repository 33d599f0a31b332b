/*
 * Turns package entry names into "/"-separated paths relative to a base folder, refusing any name
 * that could leave that folder or name a drive, and splits names at their last "\" or "/".
 */
#include "installer/package/entry_paths.h"

#include <QStringList>

namespace inst {

namespace {

// A colon is refused so that drive-relative names such as "C:x" are stopped even though they carry
// no separator.
bool hasForbiddenCharacter(const QString& name) {
    return name.contains(QChar(u':')) || name.contains(QChar(u'\0'));
}

// Each lastIndexOf gives -1 when its character is absent, so the result is -1 only when the name
// has neither separator.
qsizetype lastSeparator(const QString& name) {
    return std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
}

}  // namespace

// Example: "a\.\b\..\c" becomes "a/c", and empty parts such as those in "a//b" are dropped; "..\x"
// is refused because nothing is kept yet, and "a\.." is refused because nothing is left.
std::optional<QString> relativeEntryPath(const QString& name) {
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || path.startsWith(u'/') || hasForbiddenCharacter(path)) {
        return std::nullopt;
    }
    QStringList kept;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") {
            continue;
        }
        if (part == u"..") {
            if (kept.isEmpty()) {
                return std::nullopt;
            }
            kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    if (kept.isEmpty()) {
        return std::nullopt;
    }
    return kept.join(u'/');
}

bool isSafeProductName(const QString& name) {
    return !name.contains(u'\\') && !name.contains(u'/') && !hasForbiddenCharacter(name) &&
           name != u"." && name != u"..";
}

// With no separator, lastSeparator gives -1 and mid(0) returns the whole name.
QString lastNamePart(const QString& name) { return name.mid(lastSeparator(name) + 1); }

QString folderNamePart(const QString& name) {
    const qsizetype at = lastSeparator(name);
    // "a\b\c" gives "a\b"; a name without a separator gives an empty string.
    return at < 0 ? QString() : name.left(at);
}

}  // namespace inst
