/*
 * Holds an INI document as ordered sections, each with ordered key/value pairs. It is parsed from
 * text, queried and updated with case-insensitive section and key names, and written back with
 * CRLF line ends. Loading a missing file gives an empty document, not a failure. Saving goes
 * through QSaveFile, so the target is replaced only when the whole write commits.
 */
#include "installer/install/ini_file.h"

#include <QFile>
#include <QSaveFile>

namespace inst {

IniFile IniFile::parse(const QString& text) {
    IniFile ini;
    Section* current = nullptr;
    // Trimming each piece also removes a trailing '\r', so CRLF and LF text parse alike.
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A header such as "[ Main ]" becomes section "Main". A repeated header, in any letter
            // case, reuses the earlier section instead of adding a second one.
            current = &ini.findOrAdd(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any header are dropped, as are lines with no '=' or with '=' first. A
        // repeated key is kept as a further entry, and value and setValue act on the first one.
        if (current && equals > 0) {
            current->entries.emplace_back(line.left(equals).trimmed(),
                                          line.mid(equals + 1).trimmed());
        }
    }
    return ini;
}

std::optional<IniFile> IniFile::load(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        // A missing file counts as an empty document; only a file that exists but will not open
        // gives nullopt.
        return IniFile();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

const IniFile::Section* IniFile::find(const QString& section) const {
    for (const Section& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) {
            return &s;
        }
    }
    return nullptr;
}

IniFile::Section& IniFile::findOrAdd(const QString& section) {
    if (const Section* s = find(section)) {
        // find returns a pointer into sections_ of this non-const object, so casting away const
        // edits that section in place.
        return const_cast<Section&>(*s);
    }
    sections_.push_back({section, {}});
    return sections_.back();
}

QString IniFile::value(const QString& section, const QString& key) const {
    if (const Section* s = find(section)) {
        for (const auto& [k, v] : s->entries) {
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                return v;
            }
        }
    }
    return {};
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return keys(section).contains(key, Qt::CaseInsensitive);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section& s = findOrAdd(section);
    for (auto& [k, v] : s.entries) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    // A new key is appended, and a key that already exists keeps its place when it is written
    // again.
    s.entries.emplace_back(key, value);
}

QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    if (const Section* s = find(section)) {
        for (const auto& entry : s->entries) {
            result.append(entry.first);
        }
    }
    return result;
}

// Keys in other overwrite matching keys here, in any letter case. Sections and keys that are new
// are appended in other's order.
void IniFile::merge(const IniFile& other) {
    for (const Section& s : other.sections_) {
        for (const auto& [k, v] : s.entries) {
            setValue(s.name, k, v);
        }
    }
}

QString IniFile::text() const {
    QString out;
    for (const Section& s : sections_) {
        out += u"["_qs + s.name + u"]\r\n"_qs;
        for (const auto& [k, v] : s.entries) {
            out += k + u'=' + v + u"\r\n"_qs;
        }
    }
    return out;
}

bool IniFile::save(const QString& path) const { return writeWholeFile(path, text().toUtf8()); }

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The && chain stops at the first failure. If commit is never reached, QSaveFile discards its
    // temporary file and the old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace inst
