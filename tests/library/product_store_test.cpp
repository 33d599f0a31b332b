/*
 * Tests for the product table store: provisioning a data folder, opening its password-protected
 * table, turning records into display rows and back, and locating or naming picture files. Each
 * test gets a fresh provisioned folder inside its own temporary directory, with an empty in-memory
 * settings store. Tests open the table through openProductTable with a RecordDatabase, and
 * findPicture and picturePath work on the folder alone. Parameterised suites reuse the same
 * fixture through RecordRowTest and FindPictureTest.
 */
#include "composer/library/product_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"
#include "tests/support/map_settings.h"

namespace cm {
namespace {

class ProductStoreTest : public ::testing::Test {
protected:
    // Every test starts from a folder provisioned with the shipped password, so a test that
    // reprovisions is exercising the second run over existing files.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(provisionDataFolder(folder, kProductPasswordShipped, &error))
            << error.toStdString();
    }
    // Creates an empty file under the pictures folder. The ASSERT only ends this helper, not the
    // calling test.
    void touch(const QString& name) {
        QFile f(folder.pictures() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Declared before folder on purpose: members initialise in declaration order, so dir.path() is
    // valid when folder is built.
    QTemporaryDir dir;
    DataFolder folder = DataFolder::ofRunFolder(dir.path());
    MapSettings settings;
    RecordDatabase db;
};

// Fields are numbered from 1, so field k is checked against names[k - 1].
TEST_F(ProductStoreTest, ProvisionedTableHasTheFourteenFieldsAndOpensWithTheShippedPassword) {
    EXPECT_TRUE(QFileInfo(folder.pictures()).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({"data.edb"}));  // no leftovers of the making
    // The settings store is empty here, so opening succeeds only if a missing password key falls
    // back to the shipped password.
    ASSERT_TRUE(openProductTable(db, folder, settings)) << db.lastError().toStdString();
    EXPECT_EQ(db.currentTable(), "data");
    EXPECT_EQ(db.recordCount(), 0);
    const QStringList names = {"产品编号", "条码号码", "条码类型", "厂商识别代码", "产品名称",
                               "产品产地", "等级",     "数量",     "进库日期",     "零售价格",
                               "批发价格", "备注",     "产品图片", "人民币"};
    ASSERT_EQ(db.fieldCount(), names.size());
    for (int k = 1; k <= db.fieldCount(); ++k) {
        EXPECT_EQ(db.fieldName(k), names[k - 1]);
    }
    EXPECT_EQ(db.field(int(ProductField::Yuan)).type, FieldType::Flag);
    // Widths are lower bounds. A 13-digit code such as 6901234567892 needs at least 13.
    EXPECT_GE(db.field(int(ProductField::Code)).width, 13);
    EXPECT_GE(db.field(int(ProductField::StockDate)).width, 14);
    EXPECT_TRUE(db.setCurrentIndex(kCodeIndexName));
}

// Storing a wrong password under kProductPasswordKey makes the open fail. Restoring the shipped
// one makes it succeed, which shows the key is read on each open.
TEST_F(ProductStoreTest, PasswordComesFromTheSettings) {
    settings.setValue(kProductPasswordKey, "other");
    EXPECT_FALSE(openProductTable(db, folder, settings));
    settings.setValue(kProductPasswordKey, kProductPasswordShipped);
    EXPECT_TRUE(openProductTable(db, folder, settings));
}

// Reprovisioning with a different password leaves the existing table and picture alone. The table
// still opens with the shipped password and still holds its one record.
TEST_F(ProductStoreTest, ProvisioningAgainKeepsWhatIsThere) {
    ASSERT_TRUE(openProductTable(db, folder, settings));
    ASSERT_TRUE(db.addRecord({"1", "6901234567892"}));
    db.closeAllTables();
    touch("6901234567892.jpg");
    ASSERT_TRUE(provisionDataFolder(folder, "another", nullptr));
    ASSERT_TRUE(openProductTable(db, folder, settings));
    EXPECT_EQ(db.recordCount(), 1);
    EXPECT_EQ(findPicture(folder, "6901234567892"), "6901234567892.jpg");
}

// With the table gone, the open fails and nothing recreates it. After the index is removed as
// well, provisioning restores the missing files so the open succeeds.
TEST_F(ProductStoreTest, MissingIndexFileIsRestoredAndMissingTableIsNotOpened) {
    QFile::remove(folder.productTable());
    EXPECT_FALSE(openProductTable(db, folder, settings));
    QFile::remove(folder.codeIndex());
    ASSERT_TRUE(provisionDataFolder(folder, kProductPasswordShipped, nullptr));
    EXPECT_TRUE(openProductTable(db, folder, settings));
}

// retail and wholesale are stored values. retailCell and wholesaleCell are what recordRow is
// expected to show for them.
struct RowCase {
    const char* name;
    const char* retail;
    const char* wholesale;
    bool yuan;
    const char* retailCell;
    const char* wholesaleCell;
};

class RecordRowTest : public ProductStoreTest, public ::testing::WithParamInterface<RowCase> {};

// recordRow yields 13 cells. The 14th field, the yuan flag, is not shown; it only picks the price
// prefix. readProductRecord must round-trip all 14 values.
TEST_P(RecordRowTest, ShowsThirteenCellsWithPriceSigns) {
    const RowCase& c = GetParam();
    ProductRecord record{"P1",
                         "6901234567892",
                         "EAN-13",
                         "690123",
                         "名称",
                         "产地",
                         "一级",
                         "5",
                         "2011年3月7日",
                         c.retail,
                         c.wholesale,
                         "备注",
                         "6901234567892.jpg",
                         c.yuan};
    ASSERT_TRUE(openProductTable(db, folder, settings));
    ASSERT_TRUE(db.addRecord(record.values()));
    const QStringList row = recordRow(db);
    EXPECT_EQ(row, QStringList({"P1", "6901234567892", "EAN-13", "690123", "名称", "产地", "一级",
                                "5", "2011年3月7日", c.retailCell, c.wholesaleCell, "备注",
                                "6901234567892.jpg"}));
    const ProductRecord back = readProductRecord(db);
    EXPECT_EQ(back.values(), record.values());
}

// An empty price stays empty in the row rather than showing a lone sign, for example wholesale ""
// with yuan gives "".
INSTANTIATE_TEST_SUITE_P(Prices, RecordRowTest,
                         ::testing::Values(RowCase{"yuan", "12.5", "10", true, "￥12.5", "￥10"},
                                           RowCase{"dollars", "3", "2.75", false, "$3", "$2.75"},
                                           RowCase{"emptyDollar", "", "1", false, "", "$1"},
                                           RowCase{"emptyYuan", "8", "", true, "￥8", ""}),
                         [](const auto& info) { return info.param.name; });

struct PictureCase {
    const char* name;
    QStringList files;
    const char* code;
    const char* found;
};

class FindPictureTest : public ProductStoreTest,
                        public ::testing::WithParamInterface<PictureCase> {};

// A subdirectory named 123.dir and a file one level above the pictures folder are placed in every
// case. Neither may ever be returned.
TEST_P(FindPictureTest, MatchesCodeDotAnythingLiterally) {
    for (const QString& file : GetParam().files) {
        touch(file);
    }
    QDir().mkpath(folder.pictures() + "/123.dir");
    touch("../123.outside");
    EXPECT_EQ(findPicture(folder, GetParam().code), GetParam().found);
}

// A match is exactly code, then a dot, then any extension. With 123.png and 123.bmp present, the
// expected answer is 123.bmp, the one first in name order. A code of ../123 must not reach the
// outside file.
INSTANTIATE_TEST_SUITE_P(
    Codes, FindPictureTest,
    ::testing::Values(PictureCase{"none", {}, "123", ""},
                      PictureCase{"one", {"123.jpg"}, "123", "123.jpg"},
                      PictureCase{
                          "twoExtensionsFirstListed", {"123.png", "123.bmp"}, "123", "123.bmp"},
                      PictureCase{"otherCodes", {"1234.jpg", "12.jpg", "0123.jpg"}, "123", ""},
                      PictureCase{"noExtensionIsNoMatch", {"123"}, "123", ""},
                      PictureCase{"wildcardIsLiteral", {"123.jpg"}, "1*", ""},
                      PictureCase{"questionMarkIsLiteral", {"123.jpg"}, "12?", ""},
                      PictureCase{"codeWithWildcardName", {"1*.jpg", "123.jpg"}, "1*", "1*.jpg"},
                      PictureCase{"neverOutside", {}, "../123", ""},
                      PictureCase{"chinese", {"条码.gif"}, "条码", "条码.gif"}),
    [](const auto& info) { return info.param.name; });

TEST(PicturePathTest, RefusesNamesThatLeaveThePictureFolder) {
    const DataFolder folder("/run/data");
    EXPECT_EQ(picturePath(folder, "123.jpg"), "/run/data/pic/123.jpg");
    // Rejected are the empty name, dot names, either slash and a drive-prefixed name. Each returns
    // an empty QString.
    for (const char* name : {"", ".", "..", "../x.jpg", "a/b.jpg", "a\\b.jpg", "c:x.jpg"}) {
        EXPECT_EQ(picturePath(folder, name), QString()) << name;
    }
}

}  // namespace
}  // namespace cm
