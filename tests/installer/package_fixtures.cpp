/*
 * Builds the in-memory packages that the installer tests write, read and tamper with.
 * samplePackage fills every header field with a recognisable value and uses the entry helpers for
 * its payload. writePackageFile saves a package and returns what the loader would hand on.
 */
#include "package_fixtures.h"

#include <QFile>

namespace inst::test {

FileEntry plainFile(const QString& name, const QByteArray& content, qint32 kind) {
    // The declared size is taken from the content, so the two agree unless a test changes one of
    // them afterwards.
    return FileEntry{kind, name, {}, qint32(content.size()), content};
}

// Tree kind 0 marks a folder with no content, and kind 1 marks a file. Parent 0 is the top, and
// other parents count entries from 1, so treeFile(1, ...) below sits inside data.
TreeEntry treeFolder(qint32 parent, const QString& name) { return TreeEntry{parent, 0, name, {}}; }

TreeEntry treeFile(qint32 parent, const QString& name, const QByteArray& content) {
    return TreeEntry{parent, 1, name, content};
}

PackageContents samplePackage() {
    PackageContents p;
    PackageHeader& h = p.header;
    h.version = 4;
    h.productName = u"条码大师"_qs;
    h.readmeText = u"自述"_qs;
    h.agreementText = u"协议"_qs;
    h.gradientOn = true;
    h.gradientMode = 2;
    h.gradientColour1 = 0x0000FF;
    h.gradientColour2 = 0x00FF00;
    h.gradientColour3 = 0xFF0000;
    h.backgroundPicture = "bg";
    h.backgroundColour = 0x123456;
    h.captionOn = true;
    h.bannerPicture = "banner";
    h.bannerPosition = 4;
    h.sidePicture = "side";
    h.headingPicture = "head";
    h.skinStyle = 2;
    h.groupMainShortcut = true;
    h.shortcuts = {{u"条码大师"_qs, u"条码大师"_qs, 0}, {u"条码大师\\帮助"_qs, u"help.chm"_qs, 1}};
    h.defaultDirectory = u"条码大师"_qs;
    h.underProgramFiles = true;
    h.registerUninstall = true;
    h.programGroup = true;
    h.desktopShortcut = true;
    h.offerRunAfterExit = true;
    p.files = {plainFile(u"main.exe"_qs, "MZ", kMainProgramKind),
               plainFile(u"help.chm"_qs, "help")};
    p.tree = {treeFolder(0, u"data"_qs), treeFile(1, u"data.edb"_qs, "table"),
              treeFile(0, u"readme.txt"_qs, "")};
    return p;
}

LoadedPackage writePackageFile(const QString& path, const PackageContents& contents,
                               const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes.isEmpty() ? writePackage(contents) : bytes);
    }
    LoadedPackage loaded{path, contents.header};
    // The payload offset is the length of the header written for these contents, even when other
    // bytes were written to the file instead.
    loaded.header.payloadOffset = writePackageHeader(contents.header).size();
    return loaded;
}

}  // namespace inst::test
