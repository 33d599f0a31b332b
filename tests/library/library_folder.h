#pragma once
// A provisioned data folder in a temporary run folder, filled with a few products, for the tests
// of the library's tools.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"
#include "tests/support/map_settings.h"

namespace cm {

class LibraryFolder {
public:
    LibraryFolder() { provisionDataFolder(folder, kProductPasswordShipped, nullptr); }

    bool add(const QList<ProductRecord>& records) {
        RecordDatabase db;
        if (!openProductTable(db, folder, settings)) {
            return false;
        }
        for (const ProductRecord& r : records) {
            if (!db.addRecord(r.values())) {
                return false;
            }
        }
        return true;
    }

    // The codes of the product table in storage order; {"unopenable"} when it does not open.
    QStringList codes() const {
        RecordDatabase db;
        if (!openProductTable(db, folder, settings)) {
            return {QStringLiteral("unopenable")};
        }
        QStringList codes;
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            codes.append(db.readField(int(ProductField::Code)));
        }
        return codes;
    }

    bool writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.path() + '/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Every file (with its bytes) and folder (as "name/") below the data folder.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> content;
        const QDir root(folder.path());
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            const QString name = root.relativeFilePath(info.filePath());
            QFile file(info.filePath());
            content.insert(
                info.isDir() ? name + '/' : name,
                info.isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray() : file.readAll());
        }
        return content;
    }

    QTemporaryDir dir;
    DataFolder folder = DataFolder::ofRunFolder(dir.path());
    MapSettings settings;
};

inline ProductRecord product(const QString& code, const QString& name = {},
                             const QString& retail = {}) {
    ProductRecord r;
    r.code = code;
    r.name = name;
    r.retailPrice = retail;
    r.yuan = true;
    return r;
}

}  // namespace cm
