#pragma once
// A small INI file that keeps the order of its sections and keys, as uninstall.ini is read and
// written by the installer, the setup library and the uninstaller.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace inst {

class IniFile {
public:
    static IniFile parse(const QString& text);
    // nullopt when the file exists but cannot be read; an empty file when it does not exist.
    static std::optional<IniFile> load(const QString& path);

    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    // The keys of a section in file order.
    QStringList keys(const QString& section) const;
    // Sections of other into this one, key by key.
    void merge(const IniFile& other);

    QString text() const;
    // Written aside and renamed over the target when whole.
    bool save(const QString& path) const;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);

    std::vector<Section> sections_;
};

// Writes bytes to path aside and renames them over it when whole.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace inst
