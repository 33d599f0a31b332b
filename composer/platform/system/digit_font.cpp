/*
 * Places the carried digit font file in the run folder and registers it with Qt's font database
 * for this program. Registration is skipped when a file of the same name already lies among the
 * system font folders. setUpDigitFont writes the copy only when none is present, so an existing
 * copy is never overwritten; written and registered report the two steps separately. Off Windows,
 * installFontSubstitutions also maps Windows face names to local faces.
 */
#include "composer/platform/system/digit_font.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>

#include "composer/platform/files/atomic_file.h"

// Resources of a static library are registered only when something asks for them.
static void registerCarriedAssets() { Q_INIT_RESOURCE(assets); }

namespace cm {

QStringList systemFontFolders() {
#ifdef Q_OS_WIN
    // On Windows, these are Qt's font locations. Elsewhere they are fixed per-user and system
    // folders, which need not exist.
    return QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
#else
    const QString home = QDir::homePath();
    return {home + QStringLiteral("/.local/share/fonts"), home + QStringLiteral("/.fonts"),
            QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts")};
#endif
}

bool fontFileInFolders(const QStringList& fontFolders) {
    for (const QString& folder : fontFolders) {
        if (QFileInfo::exists(QDir(folder).filePath(kDigitFontFileName))) {
            return true;
        }
        // Also searches all subfolders; a folder that does not exist yields no match.
        QDirIterator below(folder, {kDigitFontFileName}, QDir::Files, QDirIterator::Subdirectories);
        if (below.hasNext()) {
            return true;
        }
    }
    return false;
}

QByteArray carriedDigitFont(const QString& resource) {
    registerCarriedAssets();
    QFile file(resource);
    // Returns empty bytes when the resource cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DigitFontSetup setUpDigitFont(const QString& runFolder, const QStringList& fontFolders,
                              const QString& resource) {
    DigitFontSetup setup;
    const QString path = QDir(runFolder).filePath(kDigitFontFileName);
    if (!QFileInfo::exists(path)) {
        const QByteArray bytes = carriedDigitFont(resource);
        // Writes only when the resource produced bytes.
        setup.written = !bytes.isEmpty() && writeFileAtomically(path, bytes);
    }
    // Also stops here when no copy exists because the write failed.
    if (fontFileInFolders(fontFolders) || !QFileInfo::exists(path)) {
        return setup;
    }
    // The copy must stay readable and writable by its owner, whatever it was left as.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner);
    // addApplicationFont returns -1 when Qt cannot load the file.
    setup.registered = QFontDatabase::addApplicationFont(path) != -1;
    return setup;
}

void installFontSubstitutions() {
#ifndef Q_OS_WIN
    struct Substitution {
        const char16_t* windowsFace;
        const char16_t* localFace;
    };
    static constexpr Substitution kSubstitutions[] = {
        {u"宋体", u"AR PL UMing CN"},
        {u"SimSun", u"AR PL UMing CN"},
        {u"Arial", u"Liberation Sans"},
    };
    for (const Substitution& s : kSubstitutions) {
        QFont::insertSubstitution(QString::fromUtf16(s.windowsFace),
                                  QString::fromUtf16(s.localFace));
    }
#endif
}

}  // namespace cm
