/*
 * Maps the product table between field positions, ProductRecord values and list rows, and resolves
 * picture files for a code. Field positions run from 1, so every lookup into kProductFields, a
 * record's value list or a row subtracts 1. openProductTable makes the table current under
 * kProductAlias with the code index, after which readProductRecord and the database overload of
 * recordRow read the current record; findPicture and picturePath keep picture names inside the
 * picture folder.
 */
#include "composer/library/product_store.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "composer/platform/records/record_database.h"
#include "composer/platform/system/services.h"

namespace cm {

QVariantList ProductRecord::values() const {
    return {number,   code,      kind,        manufacturer,   name,   origin,  grade,
            quantity, stockDate, retailPrice, wholesalePrice, remark, picture, yuan};
}

QList<FieldSpec> productFields() {
    QList<FieldSpec> fields;
    for (const ProductFieldDef& def : kProductFields) {
        fields.append({QString::fromUtf16(def.name), def.type, def.width});
    }
    return fields;
}

QString productFieldName(ProductField field) {
    // Code, position 2, reads kProductFields[1].
    return QString::fromUtf16(kProductFields[size_t(field) - 1].name);
}

QString productTablePassword(const SettingsStore& settings) {
    return settings.value(kProductPasswordKey, kProductPasswordShipped).toString();
}

bool openProductTable(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings) {
    return db.openTable(folder.productTable(), kProductAlias, productTablePassword(settings),
                        {folder.codeIndex()});
}

ProductRecord readProductRecord(const RecordDatabase& db) {
    const auto text = [&db](ProductField f) { return db.readField(int(f)); };
    // The flag counts as yuan only when its text is exactly "true"; any other text means dollars.
    return {text(ProductField::Number),         text(ProductField::Code),
            text(ProductField::Kind),           text(ProductField::Manufacturer),
            text(ProductField::Name),           text(ProductField::Origin),
            text(ProductField::Grade),          text(ProductField::Quantity),
            text(ProductField::StockDate),      text(ProductField::RetailPrice),
            text(ProductField::WholesalePrice), text(ProductField::Remark),
            text(ProductField::Picture),        text(ProductField::Yuan) == QLatin1String("true")};
}

namespace {

QStringList withPriceSigns(QStringList cells, bool yuan) {
    const QString sign = yuan ? QStringLiteral("￥") : QStringLiteral("$");
    for (const ProductField price : {ProductField::RetailPrice, ProductField::WholesalePrice}) {
        // cells is zero-based: RetailPrice, field 10, is cell 9, WholesalePrice cell 10. An empty
        // price stays empty, without a sign.
        QString& cell = cells[int(price) - 1];
        if (!cell.isEmpty()) {
            cell.prepend(sign);
        }
    }
    return cells;
}

}  // namespace

QStringList recordRow(const RecordDatabase& db) {
    // mid(0, 13) keeps fields 1 through 13, picture name included, and drops the Yuan flag, which
    // only chooses the sign.
    return withPriceSigns(db.readRecord().mid(0, int(ProductField::Picture)),
                          db.readField(int(ProductField::Yuan)) == QLatin1String("true"));
}

QStringList recordRow(const ProductRecord& record) {
    QStringList cells;
    for (const QVariant& value : record.values().mid(0, int(ProductField::Picture))) {
        cells.append(value.toString());
    }
    return withPriceSigns(cells, record.yuan);
}

QString findPicture(const DataFolder& folder, const QString& code) {
    // Matched by plain comparison: a code never acts as a wildcard or a path.
    const QString prefix = code + '.';
    QString first;
    // Links are skipped, so a found picture is a plain file.
    QDirIterator it(folder.pictures(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        // The smallest name by string comparison wins, so the result does not depend on directory
        // order: 690.jpg before 690.png. A name like 690.5.png also matches code 690.
        if (name.startsWith(prefix) && (first.isEmpty() || name < first)) {
            first = name;
        }
    }
    return first;
}

QString picturePath(const DataFolder& folder, const QString& fileName) {
    // A colon is rejected as well, which rules out drive-relative names such as C:x on Windows.
    if (fileName.isEmpty() || fileName == "." || fileName == ".." || fileName.contains('/') ||
        fileName.contains('\\') || fileName.contains(':') || fileName.contains(QChar(0))) {
        return {};
    }
    return folder.pictures() + '/' + fileName;
}

}  // namespace cm
