/*
 * Tests reading a package header from bytes and loading a package named on the command line.
 * Packages come from the shared fixtures through writePackage or writePackageHeader and are read
 * back through a QBuffer, so each test can shorten or patch the bytes first. A version-dependent
 * layout is checked; truncation, oversized lengths, path-like names and a bad magic must each make
 * readPackageHeader return nothing. The load tests build package files in a temporary folder and
 * compare loadPackage's error with the installer's message texts.
 */
#include "installer/package/package_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "installer/package/installer_texts.h"
#include "installer/package/package_loader.h"
#include "installer/text/gbk_codec.h"
#include "package_fixtures.h"

namespace inst {
namespace {

// Wraps the bytes in an open read-only buffer, because the reader works on a device.
std::optional<PackageHeader> readHeader(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPackageHeader(buffer);
}

TEST(GbkCodec, PackageTextsAreCodePage936) {
    EXPECT_EQ(decodeGbk(QByteArray("\xCC\xF5\xC2\xEB")), u"条码"_qs);
    // Encoding is checked as well as decoding; the space and the letter stay single ASCII bytes.
    EXPECT_EQ(encodeGbk(u"条码 A"_qs), QByteArray("\xCC\xF5\xC2\xEB A"));
}

TEST(PackageHeaderRead, Version4ReadsEveryField) {
    const PackageContents p = test::samplePackage();
    const QByteArray bytes = writePackage(p);
    const auto h = readHeader(bytes);
    ASSERT_TRUE(h);
    const PackageHeader& e = p.header;
    EXPECT_EQ(h->version, 4);
    EXPECT_EQ(h->productName, e.productName);
    EXPECT_EQ(h->readmeText, e.readmeText);
    EXPECT_EQ(h->agreementText, e.agreementText);
    EXPECT_EQ(h->gradientOn, e.gradientOn);
    EXPECT_EQ(h->gradientMode, e.gradientMode);
    EXPECT_EQ(h->gradientColour1, e.gradientColour1);
    EXPECT_EQ(h->gradientColour2, e.gradientColour2);
    EXPECT_EQ(h->gradientColour3, e.gradientColour3);
    EXPECT_EQ(h->backgroundPicture, e.backgroundPicture);
    EXPECT_EQ(h->backgroundColour, e.backgroundColour);
    EXPECT_EQ(h->captionOn, e.captionOn);
    EXPECT_EQ(h->bannerPicture, e.bannerPicture);
    EXPECT_EQ(h->bannerPosition, e.bannerPosition);
    EXPECT_EQ(h->sidePicture, e.sidePicture);
    EXPECT_EQ(h->headingPicture, e.headingPicture);
    EXPECT_EQ(h->skinStyle, e.skinStyle);
    EXPECT_TRUE(h->groupMainShortcut);
    EXPECT_EQ(h->shortcuts, e.shortcuts);
    EXPECT_EQ(h->defaultDirectory, e.defaultDirectory);
    EXPECT_TRUE(h->underProgramFiles && h->registerUninstall && h->programGroup &&
                h->desktopShortcut && h->offerRunAfterExit);
    // The payload offset must equal the written header's length exactly, so the payload is read
    // from the byte right after the header.
    EXPECT_EQ(h->payloadOffset, writePackageHeader(e).size());
}

TEST(PackageHeaderRead, BlanksAroundProductNameAndFolderAreRemoved) {
    PackageContents p = test::samplePackage();
    p.header.productName = u"  条码  "_qs;
    p.header.defaultDirectory = u" 条码 "_qs;
    const auto h = readHeader(writePackage(p));
    ASSERT_TRUE(h);
    // Reading trims blanks at both ends of these two strings.
    EXPECT_EQ(h->productName, u"条码"_qs);
    EXPECT_EQ(h->defaultDirectory, u"条码"_qs);
}

struct VersionCase {
    qint32 version;
    bool hasShortcuts;
    bool hasGroupFlag;
};

class PackageVersion : public testing::TestWithParam<VersionCase> {};

// Version 2 has no shortcut section and version 3 no group flag: the fields after them must
// still be read from the right place.
TEST_P(PackageVersion, OptionalShortcutFieldsFollowTheVersion) {
    PackageContents p = test::samplePackage();
    p.header.version = GetParam().version;
    // Turned off so the check below can tell a real read from the sample's value of true.
    p.header.offerRunAfterExit = false;
    const auto h = readHeader(writePackage(p));
    ASSERT_TRUE(h);
    // Version 2 yields no shortcuts, and versions 2 and 3 leave the group flag false, although the
    // sample sets both.
    EXPECT_EQ(h->shortcuts.empty(), !GetParam().hasShortcuts);
    EXPECT_EQ(h->groupMainShortcut, GetParam().hasGroupFlag);
    EXPECT_EQ(h->defaultDirectory, p.header.defaultDirectory);
    EXPECT_FALSE(h->offerRunAfterExit);
    EXPECT_EQ(h->payloadOffset, writePackageHeader(p.header).size());
}

INSTANTIATE_TEST_SUITE_P(Versions, PackageVersion,
                         testing::Values(VersionCase{2, false, false}, VersionCase{3, true, false},
                                         VersionCase{4, true, true}));

TEST(PackageHeaderRead, EveryShortenedHeaderIsRefused) {
    const QByteArray header = writePackageHeader(test::samplePackage().header);
    // Every prefix from empty up to one byte short is tried, so the read of each field must notice
    // the end of the data.
    for (qsizetype n = 0; n < header.size(); ++n) {
        EXPECT_FALSE(readHeader(header.left(n))) << n;
    }
}

struct HostileHeader {
    const char* what;
    std::function<void(PackageHeader&)> change;
};

class RefusedHeader : public testing::TestWithParam<HostileHeader> {};

TEST_P(RefusedHeader, IsRefused) {
    PackageHeader h = test::samplePackage().header;
    GetParam().change(h);
    EXPECT_FALSE(readHeader(writePackageHeader(h)));
}

// Each change makes one field unacceptable: a version above 4, a shortcut name that climbs out
// with .., an absolute drive target, and a product name that holds a backslash.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedHeader,
    testing::Values(
        HostileHeader{"version 5", [](PackageHeader& h) { h.version = 5; }},
        HostileHeader{"shortcut climbing out",
                      [](PackageHeader& h) { h.shortcuts[1].name = u"..\\..\\evil"_qs; }},
        HostileHeader{"absolute shortcut target",
                      [](PackageHeader& h) { h.shortcuts[1].target = u"c:\\evil.exe"_qs; }},
        HostileHeader{"product name with a separator",
                      [](PackageHeader& h) { h.productName = u"..\\x"_qs; }}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.what);
        // GoogleTest parameter names may hold only letters, digits and underscores, so spaces
        // become underscores.
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST(PackageHeaderRead, HugeBlobLengthIsRefusedWithoutAllocating) {
    QByteArray bytes = writePackageHeader(test::samplePackage().header);
    // The product name's length is the third int.
    bytes[8] = '\xFF';
    bytes[9] = '\xFF';
    bytes[10] = '\xFF';
    bytes[11] = '\x7F';
    EXPECT_FALSE(readHeader(bytes));
}

TEST(PackageHeaderRead, WrongMagicIsRefused) {
    QByteArray bytes = writePackageHeader(test::samplePackage().header);
    // Zeroing the first byte breaks the magic that the data must start with.
    bytes[0] = 0;
    EXPECT_FALSE(readHeader(bytes));
}

struct LoadCase {
    const char* what;
    // Builds the command line from the temporary folder the test made.
    QStringList (*arguments)(const QString& folder);
    std::u16string_view message;
};

class PackageLoadRefusal : public testing::TestWithParam<LoadCase> {};

TEST_P(PackageLoadRefusal, EndsWithItsMessage) {
    QTemporaryDir dir;
    QFile good(dir.filePath(u"good.pkg"_qs));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // Both files exist for every case. good.pkg is named only in the two-argument case, and v5.pkg
    // holds a header alone, which its version already makes unreadable.
    good.write(writePackage(test::samplePackage()));
    good.close();
    PackageHeader v5 = test::samplePackage().header;
    v5.version = 5;
    QFile newer(dir.filePath(u"v5.pkg"_qs));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write(writePackageHeader(v5));
    newer.close();

    const PackageLoad load = loadPackage(GetParam().arguments(dir.path()));
    EXPECT_FALSE(load.package);
    EXPECT_EQ(load.error,
              QString::fromUtf16(GetParam().message.data(), qsizetype(GetParam().message.size())));
}

// No arguments or two arguments are a command line error, even when the first names a good file. A
// missing path or a folder is a missing package, and a file with version 5 is unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageLoadRefusal,
    testing::Values(
        LoadCase{"none", [](const QString&) { return QStringList(); }, texts::kCommandLineError},
        LoadCase{"two",
                 [](const QString& d) {
                     return QStringList{d + u"/good.pkg"_qs, u"more"_qs};
                 },
                 texts::kCommandLineError},
        LoadCase{"missing", [](const QString& d) { return QStringList{d + u"/none.pkg"_qs}; },
                 texts::kPackageMissing},
        LoadCase{"folder", [](const QString& d) { return QStringList{d}; }, texts::kPackageMissing},
        LoadCase{"version5", [](const QString& d) { return QStringList{d + u"/v5.pkg"_qs}; },
                 texts::kPackageUnreadable}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PackageLoad, OneArgumentReadsTheHeader) {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"p.pkg"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(writePackage(test::samplePackage()));
    file.close();
    const PackageLoad load = loadPackage({file.fileName()});
    ASSERT_TRUE(load.package);
    EXPECT_EQ(load.package->header.productName, u"条码大师"_qs);
    // The loaded package keeps the path exactly as it was given.
    EXPECT_EQ(load.package->path, file.fileName());
}

}  // namespace
}  // namespace inst
