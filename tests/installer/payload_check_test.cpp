/*
 * Tests the checks that run on a package's payload before anything is written. Entry names must
 * become relative paths that stay inside the install folder, tree parents must point back to
 * earlier folders, and every count and length must fit the bytes present. check() reads from a
 * buffer starting at the header's end, so tests can corrupt the sample package or cut it short. A
 * passing check returns the planned file and tree paths in package order. Files whose size is -1
 * are copied from the working folder and must exist there.
 */
#include "installer/package/payload_check.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include "installer/package/entry_paths.h"
#include "package_fixtures.h"

namespace inst {
namespace {

// The working folder defaults to empty; only the tests of copied files pass one.
std::optional<PayloadPlan> check(const QByteArray& bytes, qint64 offset,
                                 const QString& workingFolder = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkPayload(buffer, offset, workingFolder);
}

// Checks a whole written package, starting at the byte after its header.
std::optional<PayloadPlan> check(const PackageContents& p) {
    return check(writePackage(p), writePackageHeader(p.header).size());
}

struct NameCase {
    const char16_t* name;
    const char16_t* path;  // nullptr: refused
};

class EntryPath : public testing::TestWithParam<NameCase> {};

TEST_P(EntryPath, StaysInsideOrIsRefused) {
    const auto path = relativeEntryPath(QString::fromUtf16(GetParam().name));
    if (GetParam().path) {
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, QString::fromUtf16(GetParam().path));
    } else {
        EXPECT_FALSE(path) << path->toStdString();
    }
}

// Backslashes become slashes, empty and . parts vanish, and .. removes the part before it. A name
// is refused when .. would climb above the top, when it starts with a slash, backslash or drive
// letter, when it is empty, or when nothing is left of it, as with a\.. here.
INSTANTIATE_TEST_SUITE_P(
    Names, EntryPath,
    testing::Values(NameCase{u"a.exe", u"a.exe"}, NameCase{u"ico\\new.ico", u"ico/new.ico"},
                    NameCase{u"a\\..\\b.txt", u"b.txt"}, NameCase{u"a\\\\.\\b", u"a/b"},
                    NameCase{u"..\\evil", nullptr}, NameCase{u"a\\..\\..\\evil", nullptr},
                    NameCase{u"../evil", nullptr}, NameCase{u"\\evil", nullptr},
                    NameCase{u"/etc/passwd", nullptr}, NameCase{u"c:\\evil", nullptr},
                    NameCase{u"c:evil", nullptr}, NameCase{u"", nullptr},
                    NameCase{u"a\\..", nullptr}));

TEST(PayloadCheck, SamplePlansEveryPathInOrder) {
    const auto plan = check(test::samplePackage());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->filePaths, (QStringList{u"main.exe"_qs, u"help.chm"_qs}));
    EXPECT_EQ(plan->treePaths, (QStringList{u"data"_qs, u"data/data.edb"_qs, u"readme.txt"_qs}));
}

struct HostilePayload {
    const char* what;
    std::function<void(PackageContents&)> change;
};

class RefusedPayload : public testing::TestWithParam<HostilePayload> {};

TEST_P(RefusedPayload, IsRefused) {
    PackageContents p = test::samplePackage();
    GetParam().change(p);
    EXPECT_FALSE(check(p));
}

// Tree parents count entries from 1. So tree[0] naming 2 points forward, tree[1] naming 2 points
// at itself, tree[2] naming 2 points at the file data.edb, and -1 is out of range. A size of -1
// marks a file to copy, which fails without a working folder holding it, or when its name climbs
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPayload,
    testing::Values(
        HostilePayload{"zip_slip_file",
                       [](PackageContents& p) { p.files[1].name = u"..\\..\\evil.sh"_qs; }},
        HostilePayload{"absolute_file",
                       [](PackageContents& p) { p.files[1].name = u"/tmp/evil.sh"_qs; }},
        HostilePayload{"drive_file",
                       [](PackageContents& p) { p.files[1].name = u"c:\\evil.sh"_qs; }},
        HostilePayload{"zip_slip_tree",
                       [](PackageContents& p) { p.tree[1].name = u"..\\..\\evil"_qs; }},
        HostilePayload{"later_parent", [](PackageContents& p) { p.tree[0].parent = 2; }},
        HostilePayload{"own_parent", [](PackageContents& p) { p.tree[1].parent = 2; }},
        HostilePayload{"file_parent", [](PackageContents& p) { p.tree[2].parent = 2; }},
        HostilePayload{"negative_parent", [](PackageContents& p) { p.tree[1].parent = -1; }},
        HostilePayload{"copy_missing",
                       [](PackageContents& p) {
                           p.files[1].size = -1;
                           p.files[1].content.clear();
                       }},
        HostilePayload{"copy_climbing",
                       [](PackageContents& p) {
                           p.files[1] = FileEntry{0, u"..\\x"_qs, {}, -1, {}};
                       }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PayloadCheck, CopiedFileMustBeInTheWorkingFolder) {
    QTemporaryDir work;
    // Opening for writing creates an empty extra.dat, and an empty file is enough for the check to
    // pass.
    QFile(work.filePath(u"extra.dat"_qs)).open(QIODevice::WriteOnly);
    PackageContents p = test::samplePackage();
    p.files[1] = FileEntry{0, u"extra.dat"_qs, {}, -1, {}};
    const QByteArray bytes = writePackage(p);
    const qint64 offset = writePackageHeader(p.header).size();
    EXPECT_TRUE(check(bytes, offset, work.path()));
    EXPECT_FALSE(check(bytes, offset, work.path() + u"/none"_qs));
}

TEST(PayloadCheck, EveryTruncatedPayloadIsRefused) {
    const PackageContents p = test::samplePackage();
    const QByteArray bytes = writePackage(p);
    const qint64 offset = writePackageHeader(p.header).size();
    // Cuts the bytes at every length from the header alone up to one byte short of the whole
    // package.
    for (qsizetype n = offset; n < bytes.size(); ++n) {
        EXPECT_FALSE(check(bytes.left(n), offset)) << n;
    }
}

// Each int of the payload set to a huge or negative value: counts, name lengths and sizes.
TEST(PayloadCheck, HugeAndNegativeLengthsAreRefused) {
    const PackageContents p = test::samplePackage();
    const QByteArray bytes = writePackage(p);
    const qint64 offset = writePackageHeader(p.header).size();
    const qint64 fileCountAt = offset;
    // The payload starts with the file count. The first file's name length sits 8 bytes on, after
    // the count and one more int.
    const qint64 firstNameLengthAt = offset + 8;
    // The size follows the length int, the 8 bytes of main.exe and one more int: offset + 8 + 4 +
    // 8 + 4.
    const qint64 firstSizeAt = firstNameLengthAt + 4 + 8 + 4;
    for (qint64 at : {fileCountAt, firstNameLengthAt, firstSizeAt}) {
        // -2 is used rather than -1 because -1 already means a copied file. 0x40000000 is large
        // but still positive.
        for (qint32 value : {qint32(0x7FFFFFFF), qint32(-2), qint32(0x40000000)}) {
            QByteArray changed = bytes;
            qToLittleEndian(value, changed.data() + at);
            EXPECT_FALSE(check(changed, offset)) << at << " " << value;
        }
    }
}

TEST(PayloadCheck, OffsetBeyondTheFileIsRefused) {
    const QByteArray bytes = writePackage(test::samplePackage());
    // An offset one past the end leaves nothing to read.
    EXPECT_FALSE(check(bytes, bytes.size() + 1));
}

}  // namespace
}  // namespace inst
