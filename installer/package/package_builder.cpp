/*
 * Builds package contents from an INI description and a source folder. The [package] section fills
 * the header, each [files] entry is read from the folder, and each [tree] entry is walked
 * recursively into parent-numbered tree entries. A Builder holds the description, both folders and
 * error_. readHeader, readFiles and readTree run in that order, and a later failure overwrites an
 * earlier message. build returns contents only when no step set error_.
 */
#include "installer/package/package_builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "installer/install/ini_file.h"
#include "installer/package/entry_paths.h"

namespace inst {

namespace {

const QString kPackage = u"package"_qs;

class Builder {
public:
    Builder(const IniFile& d, QString descriptionFolder, QString folder)
        : d_(d), descriptionFolder_(std::move(descriptionFolder)), folder_(std::move(folder)) {}

    PackageBuild build() {
        PackageContents c;
        readHeader(c.header);
        readFiles(c);
        readTree(c);
        if (!error_.isEmpty()) {
            return {std::nullopt, error_};
        }
        return {std::move(c), {}};
    }

private:
    // A missing or non-numeric value reads as 0, so the flag is off.
    bool flag(const QString& key) const { return d_.value(kPackage, key).toInt() != 0; }

    // On failure this records error_ and returns empty bytes, and the caller goes on. The entry is
    // still added with empty content, but build then refuses the whole package.
    QByteArray read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error_ = u"cannot read "_qs + path;
            return {};
        }
        return file.readAll();
    }

    // Readme and agreement files are looked up beside the description, not in the source folder.
    // An empty key gives an empty text without any read.
    QString textFile(const QString& key) {
        const QString name = d_.value(kPackage, key);
        return name.isEmpty() ? QString()
                              : QString::fromUtf8(read(QDir(descriptionFolder_).filePath(name)));
    }

    void readHeader(PackageHeader& h) {
        const QString version = d_.value(kPackage, u"version"_qs);
        // An absent version means the newest (4). A non-numeric one reads as 0, which the range
        // check below refuses.
        h.version = version.isEmpty() ? kNewestPackageVersion : version.toInt();
        h.productName = d_.value(kPackage, u"name"_qs);
        h.readmeText = textFile(u"readme"_qs);
        h.agreementText = textFile(u"agreement"_qs);
        h.defaultDirectory = d_.value(kPackage, u"defaultDirectory"_qs);
        h.underProgramFiles = flag(u"underProgramFiles"_qs);
        h.registerUninstall = flag(u"registerUninstall"_qs);
        h.programGroup = flag(u"programGroup"_qs);
        h.desktopShortcut = flag(u"desktopShortcut"_qs);
        h.offerRunAfterExit = flag(u"offerRunAfterExit"_qs);
        h.groupMainShortcut = flag(u"groupMainShortcut"_qs);
        h.wizardOnly = flag(u"wizardOnly"_qs);
        const QString banner = d_.value(kPackage, u"bannerPosition"_qs);
        // An absent bannerPosition is -1, the same as the PackageHeader default.
        h.bannerPosition = banner.isEmpty() ? -1 : banner.toInt();
        for (const QString& key : d_.keys(u"shortcuts"_qs)) {
            // Fields missing from "NAME|TARGET|KIND" become empty strings, and a missing KIND
            // becomes 0, which makes the entry a folder entry. Shortcut names are not checked
            // here.
            const QStringList f = d_.value(u"shortcuts"_qs, key).split(u'|');
            h.shortcuts.push_back({f.value(0), f.value(1), f.value(2).toInt()});
        }
        // The check runs after every field is read, so the header is complete even when error_ is
        // set. Only versions 2 to 4 are accepted.
        if (h.version < 2 || h.version > kNewestPackageVersion ||
            !isSafeProductName(h.productName)) {
            error_ = u"bad name or version in the description"_qs;
        }
    }

    void readFiles(PackageContents& c) {
        for (const QString& key : d_.keys(u"files"_qs)) {
            const QStringList f = d_.value(u"files"_qs, key).split(u'|');
            // The file is read from the normalised path, but the entry keeps the name exactly as
            // written, for example "dir\a.txt". A missing KIND becomes 0.
            const auto path = relativeEntryPath(f.value(0));
            if (!path) {
                error_ = u"unsafe file name "_qs + f.value(0);
                return;
            }
            const QByteArray content = read(QDir(folder_).filePath(*path));
            // size is the content's length, so a built file is always embedded (size >= 0) and
            // never copied from the working folder.
            c.files.push_back(
                {f.value(1).toInt(), f.value(0), {}, qint32(content.size()), content});
        }
    }

    void addTree(PackageContents& c, qint32 parent, const QString& path) {
        const QFileInfo info(path);
        if (info.isDir()) {
            c.tree.push_back({parent, 0, info.fileName(), {}});
            // The number taken after the push is this folder's 1-based position, the form
            // TreeEntry.parent expects. For example, the first folder in an empty tree gets 1, and
            // its children are added with parent 1. Children come in name order, hidden ones
            // included, and always after their folder.
            const qint32 self = qint32(c.tree.size());
            const QFileInfoList children = QDir(path).entryInfoList(
                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
            for (const QFileInfo& child : children) {
                addTree(c, self, child.filePath());
            }
        } else {
            // kind 1 marks a file; its whole content is embedded.
            c.tree.push_back({parent, 1, info.fileName(), read(path)});
        }
    }

    void readTree(PackageContents& c) {
        for (const QString& key : d_.keys(u"tree"_qs)) {
            const auto path = relativeEntryPath(d_.value(u"tree"_qs, key));
            // A missing entry stops the tree walk at once, with this message.
            if (!path || !QFileInfo::exists(QDir(folder_).filePath(*path))) {
                error_ = u"missing tree entry "_qs + d_.value(u"tree"_qs, key);
                return;
            }
            // Each tree entry is added at the top (parent 0), and addTree keeps only the last name
            // part, so "a/b" becomes a top-level "b".
            addTree(c, 0, QDir(folder_).filePath(*path));
        }
    }

    const IniFile& d_;
    QString descriptionFolder_;
    QString folder_;
    QString error_;
};

}  // namespace

PackageBuild buildPackage(const IniFile& description, const QString& descriptionFolder,
                          const QString& folder) {
    return Builder(description, descriptionFolder, folder).build();
}

}  // namespace inst
