/*
 * Builds packages from an INI description plus a run folder, then reads them back through the
 * header reader and the payload check. Each test writes its input files under a run subfolder of a
 * temporary directory and parses the description with IniFile. It then hands the description and
 * both folders to buildPackage. The contents of a successful build go through writePackage, so the
 * result is checked the way a reader would see it.
 */
#include "installer/package/package_builder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "installer/install/ini_file.h"
#include "installer/package/package_reader.h"
#include "installer/package/payload_check.h"

namespace inst {
namespace {

class PackageBuilderTest : public testing::Test {
protected:
    void make(const QString& name, const QByteArray& content) {
        const QString path = dir.path() + u"/run/"_qs + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    PackageBuild build(const QString& description) {
        return buildPackage(IniFile::parse(description), dir.path(), dir.path() + u"/run"_qs);
    }
    QTemporaryDir dir;
};

TEST_F(PackageBuilderTest, FolderAndDescriptionMakeAReadablePackage) {
    make(u"app"_qs, "program");
    make(u"data/data.edb"_qs, "table");
    make(u"data/pic/a.bmp"_qs, "bmp");
    // Files entries are name|kind, tree entries name folders that are taken with everything below
    // them, and shortcut entries have three parts separated by bars.
    const PackageBuild b = build(
        u"[package]\nname=条码\nversion=3\ndefaultDirectory=条码\nregisterUninstall=1\n"
        u"[files]\n1=app|2\n[tree]\n1=data\n[shortcuts]\n1=条码|条码|0\n"_qs);
    ASSERT_TRUE(b.contents) << b.error.toStdString();
    QBuffer buffer;
    buffer.setData(writePackage(*b.contents));
    buffer.open(QIODevice::ReadOnly);
    const auto header = readPackageHeader(buffer);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->version, 3);
    EXPECT_EQ(header->productName, u"条码"_qs);
    EXPECT_TRUE(header->registerUninstall);
    EXPECT_EQ(header->shortcuts.size(), 1u);
    const auto plan = checkPayload(buffer, header->payloadOffset, {});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->filePaths, QStringList{u"app"_qs});
    // The tree plan lists each folder before what it holds: data, then its file, then pic and its
    // file.
    EXPECT_EQ(plan->treePaths,
              (QStringList{u"data"_qs, u"data/data.edb"_qs, u"data/pic"_qs, u"data/pic/a.bmp"_qs}));
    EXPECT_EQ(b.contents->files[0].kind, 2);
}

TEST_F(PackageBuilderTest, UnsafeOrMissingNamesAreRefused) {
    make(u"app"_qs, "program");
    // Refused in order: a name climbing out of the run folder, a missing tree folder, a missing
    // file, and a version beyond 4.
    EXPECT_FALSE(build(u"[package]\nname=x\n[files]\n1=..\\app\n"_qs).contents);
    EXPECT_FALSE(build(u"[package]\nname=x\n[tree]\n1=none\n"_qs).contents);
    EXPECT_FALSE(build(u"[package]\nname=x\n[files]\n1=none\n"_qs).contents);
    EXPECT_FALSE(build(u"[package]\nname=x\nversion=5\n"_qs).contents);
}

}  // namespace
}  // namespace inst
