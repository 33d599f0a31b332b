#pragma once
// The product table: its fields, its password, how a record shows as a list row, and where a
// record's picture is found.

#include <QStringList>
#include <QVariant>
#include <array>

#include "composer/library/data_folder.h"
#include "composer/platform/records/record_fields.h"

namespace cm {

class RecordDatabase;
class SettingsStore;

// Field positions of the product table, from 1.
enum class ProductField {
    Number = 1,      // 产品编号
    Code,            // 条码号码, key of the code index
    Kind,            // 条码类型
    Manufacturer,    // 厂商识别代码
    Name,            // 产品名称
    Origin,          // 产品产地
    Grade,           // 等级
    Quantity,        // 数量
    StockDate,       // 进库日期, "2011年3月7日"
    RetailPrice,     // 零售价格, without currency sign
    WholesalePrice,  // 批发价格, without currency sign
    Remark,          // 备注
    Picture,         // 产品图片, file name in the picture folder
    Yuan,            // 人民币: prices in yuan (true) or US dollars (false)
};

struct ProductFieldDef {
    const char16_t* name;
    FieldType type;
    int width;  // code-page bytes
};

// The fields in table order. Widths leave room for long names and remarks; the code takes a
// standard code of 13 digits with room to spare, the date text at most 14 bytes, the picture
// name a code plus an extension. The remark is the memo field.
inline constexpr std::array<ProductFieldDef, 14> kProductFields = {{
    {u"产品编号", FieldType::Text, 20},
    {u"条码号码", FieldType::Text, 20},
    {u"条码类型", FieldType::Text, 10},
    {u"厂商识别代码", FieldType::Text, 20},
    {u"产品名称", FieldType::Text, 60},
    {u"产品产地", FieldType::Text, 40},
    {u"等级", FieldType::Text, 10},
    {u"数量", FieldType::Text, 20},
    {u"进库日期", FieldType::Text, 16},
    {u"零售价格", FieldType::Text, 16},
    {u"批发价格", FieldType::Text, 16},
    {u"备注", FieldType::Memo, 0},
    {u"产品图片", FieldType::Text, 40},
    {u"人民币", FieldType::Flag, 0},
}};

// One record of the product table, field by field in table order.
struct ProductRecord {
    QString number;
    QString code;
    QString kind;
    QString manufacturer;
    QString name;
    QString origin;
    QString grade;
    QString quantity;
    QString stockDate;
    QString retailPrice;
    QString wholesalePrice;
    QString remark;
    QString picture;
    bool yuan = false;

    QVariantList values() const;  // for addRecord / modifyRecord
};

QList<FieldSpec> productFields();
QString productFieldName(ProductField field);

inline const QString kProductAlias = QStringLiteral("data");
inline const QString kCodeIndexName = QStringLiteral("条码号码");
// The product table password is a setting; this is its shipped value.
inline const QString kProductPasswordKey = QStringLiteral("library/productTablePassword");
inline const QString kProductPasswordShipped = QStringLiteral("tavimo");

QString productTablePassword(const SettingsStore& settings);

// Opens the product table as "data" with its password and code index; the table becomes current.
bool openProductTable(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings);

ProductRecord readProductRecord(const RecordDatabase& db);

// The current record as the 13 cells of a list row; a non-empty price carries "￥" or "$".
QStringList recordRow(const RecordDatabase& db);
// The same row for a record that is at hand.
QStringList recordRow(const ProductRecord& record);

// The first file of the picture folder named code + "." + anything, compared literally, or empty.
QString findPicture(const DataFolder& folder, const QString& code);

// The path of a picture file in the picture folder, or empty when the name is not a plain file
// name (separators, "..", or a name that would leave the folder).
QString picturePath(const DataFolder& folder, const QString& fileName);

}  // namespace cm
