/*
 * Checks the system-facing helpers against real Qt machinery: an INI-backed settings store
 * reopened from disk, turning text into a document URL, the launcher, one-time setup of a bundled
 * digit font, and font substitutions. Most tests build a TempRunFolder so that files land in a
 * throwaway directory. The launcher test hooks QDesktopServices with a URL handler so nothing is
 * opened for real. The digit-font tests compare the written copy with the font read straight from
 * the source tree, and the substitution test depends on the replacement families being installed.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QUrl>

#include "composer/platform/system/digit_font.h"
#include "composer/platform/system/settings_store.h"
#include "composer/platform/system/system_launcher.h"
#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

// Values written inside the inner block are read back by a second store on the same file, so they
// must reach the file by the time the first store is destroyed. Keys with a group prefix and
// non-ASCII values go through unchanged, and an absent key yields the given default.
TEST(SettingsStore, ValuesOutliveTheStore) {
    TempRunFolder folder;
    const QString ini = folder.filePath(QStringLiteral("settings.ini"));
    {
        QtSettingsStore store(ini);
        store.setValue(QStringLiteral("打印设置/标题"), QStringLiteral("商品条码报表"));
        store.setValue(QStringLiteral("打印设置/行数"), 40);
    }
    const QtSettingsStore reopened(ini);
    EXPECT_EQ(reopened.value(QStringLiteral("打印设置/标题")).toString(),
              QStringLiteral("商品条码报表"));
    EXPECT_EQ(reopened.value(QStringLiteral("打印设置/行数")).toInt(), 40);
    EXPECT_EQ(reopened.value(QStringLiteral("打印设置/页脚"), QStringLiteral("无")).toString(),
              QStringLiteral("无"));
}

struct UrlCase {
    const char* given;
    bool local;
    const char* url;  // expected for addresses; for files, the path's file name
};

class DocumentUrl : public ::testing::TestWithParam<UrlCase> {};

// Addresses with a scheme come back unchanged as non-local URLs, while bare and relative paths
// become local files. For local files only the tail is compared, because a relative name is
// resolved against a working directory the test does not fix.
TEST_P(DocumentUrl, TellsFilesFromAddresses) {
    const UrlCase c = GetParam();
    const QUrl url = documentUrl(QString::fromUtf8(c.given));
    EXPECT_EQ(url.isLocalFile(), c.local);
    if (c.local) {
        EXPECT_TRUE(url.toLocalFile().endsWith(QString::fromUtf8(c.url)))
            << url.toString().toStdString();
    } else {
        EXPECT_EQ(url.toString(), QString::fromUtf8(c.url));
    }
}

// A drive-letter path counts as a local file too; only its file name is checked.
INSTANTIATE_TEST_SUITE_P(
    Targets, DocumentUrl,
    ::testing::Values(UrlCase{"http://www.example.com/", false, "http://www.example.com/"},
                      UrlCase{"mailto:shop@example.com", false, "mailto:shop@example.com"},
                      UrlCase{"/tmp/code list.txt", true, "/tmp/code list.txt"},
                      UrlCase{"codes.txt", true, "/codes.txt"},
                      UrlCase{"C:/data/Barcodevexel.chm", true, "Barcodevexel.chm"}));

// Slot object registered as the https handler. QDesktopServices calls open by name, so the slot
// must keep that name and signature; each delivered URL is appended to seen.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> seen;
public slots:
    void open(const QUrl& url) { seen << url; }
};

TEST(SystemLauncher, OpensAddressesThroughTheDesktop) {
    UrlCatcher catcher;
    // The handler is set before the call and unset right after it, so later tests reach the real
    // desktop again; the query with '&' must arrive intact.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    SystemLauncher launcher;
    EXPECT_TRUE(launcher.openDocument(QStringLiteral("https://www.example.com/?a=1&b=2")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.seen.size(), 1);
    EXPECT_EQ(catcher.seen[0], QUrl(QStringLiteral("https://www.example.com/?a=1&b=2")));
}

// The shell-like text is handed over as one list element, which 'true' ignores, so starting
// succeeds; a program path that does not exist makes startProgram report false.
TEST(SystemLauncher, StartsProgramsByArgumentList) {
    SystemLauncher launcher;
    EXPECT_TRUE(launcher.startProgram(QStringLiteral("true"), {QStringLiteral("a b; rm -rf x")}));
    EXPECT_FALSE(launcher.startProgram(QStringLiteral("/nonexistent/hh.exe"), {}));
}

// Returns an empty array when the source font cannot be opened, so comparisons against it fail
// rather than crash.
QByteArray sourceFontBytes() {
    QFile file(QStringLiteral(CODEMAKER_SOURCE_DIR "/assets/fonts/Ocrb10n.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DigitFont, IsWrittenByteForByteAndRegistered) {
    TempRunFolder run;
    TempRunFolder fonts;
    // The second argument lists folders searched for installed fonts; an empty temporary one
    // leaves nothing that blocks registration.
    const DigitFontSetup setup = setUpDigitFont(run.path(), {fonts.path()});
    EXPECT_TRUE(setup.written);
    EXPECT_TRUE(setup.registered);
    const QByteArray written = run.readFile(kDigitFontFileName);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(written, sourceFontBytes());
    EXPECT_TRUE(QFontDatabase::families().contains(kDigitFontFamily));
}

// A copy already in the run folder is not rewritten (written stays false), but it is still
// registered.
TEST(DigitFont, AnExistingCopyIsLeftAlone) {
    TempRunFolder run;
    TempRunFolder fonts;
    ASSERT_TRUE(run.writeFile(kDigitFontFileName, sourceFontBytes()));
    const DigitFontSetup setup = setUpDigitFont(run.path(), {fonts.path()});
    EXPECT_FALSE(setup.written);
    EXPECT_TRUE(setup.registered);
}

TEST(DigitFont, ASameNamedFileAmongTheSystemFontsSkipsRegistration) {
    TempRunFolder run;
    TempRunFolder fonts;
    // A file with the font's name two folders deep in a searched folder is enough to skip
    // registration, so the search goes below the top level; the nonexistent first folder is passed
    // over.
    ASSERT_TRUE(fonts.writeFile(QStringLiteral("truetype/ocr/") + kDigitFontFileName, "x"));
    const DigitFontSetup setup =
        setUpDigitFont(run.path(), {run.filePath("missing"), fonts.path()});
    EXPECT_TRUE(setup.written);
    EXPECT_FALSE(setup.registered);
    EXPECT_EQ(run.readFile(kDigitFontFileName), sourceFontBytes());
}

// A run folder that does not exist, and a source resource that does not exist, both end with
// written and registered false and no error.
TEST(DigitFont, FailuresAreSilent) {
    TempRunFolder run;
    const DigitFontSetup setup = setUpDigitFont(run.filePath(QStringLiteral("no/such/folder")), {});
    EXPECT_FALSE(setup.written);
    EXPECT_FALSE(setup.registered);
    const DigitFontSetup broken = setUpDigitFont(run.path(), {}, QStringLiteral(":/missing.ttf"));
    EXPECT_FALSE(broken.written);
    EXPECT_FALSE(broken.registered);
}

struct FaceCase {
    const char* asked;
    const char* resolved;
};

class FontSubstitution : public ::testing::TestWithParam<FaceCase> {};

// installFontSubstitutions runs in every case, so repeating it must be harmless. The checked
// family is the one QFontInfo resolves, so the replacement fonts must be installed on the test
// machine.
TEST_P(FontSubstitution, WindowsFacesResolveToTheirTwins) {
    installFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(GetParam().asked))).family(),
              QString::fromUtf8(GetParam().resolved));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstitution,
                         ::testing::Values(FaceCase{"宋体", "AR PL UMing CN"},
                                           FaceCase{"Arial", "Liberation Sans"}));

}  // namespace
}  // namespace cm

#include "services_test.moc"
