#pragma once
// The package data file: a header of texts, looks, shortcuts and options, then the payload of
// files and folders. Every integer is 32-bit little-endian; texts are GBK.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace inst {

inline constexpr qint32 kPackageMagic = 45872376;
inline constexpr qint32 kNewestPackageVersion = 4;

struct ShortcutEntry {
    QString name;
    QString target;
    // 0: a folder in the Start-menu Programs folder named by target; else a shortcut.
    qint32 kind = 0;

    bool isFolder() const { return kind == 0; }
    bool operator==(const ShortcutEntry&) const = default;
};

struct PackageHeader {
    qint32 version = 0;
    QString productName;
    QString readmeText;
    QString agreementText;
    bool gradientOn = false;
    qint32 gradientMode = 0;
    quint32 gradientColour1 = 0;
    quint32 gradientColour2 = 0;
    quint32 gradientColour3 = 0;
    bool backgroundPictureOn = false;
    QByteArray backgroundPicture;
    bool backgroundColourOn = false;
    quint32 backgroundColour = 0;
    bool captionOn = false;
    QByteArray bannerPicture;
    qint32 bannerPosition = -1;
    bool wizardOnly = false;
    QByteArray sidePicture;
    QByteArray headingPicture;
    bool skinOn = false;
    qint32 skinStyle = 0;
    bool groupMainShortcut = false;
    std::vector<ShortcutEntry> shortcuts;
    QString defaultDirectory;
    bool underProgramFiles = false;
    bool registerUninstall = false;
    bool programGroup = false;
    bool desktopShortcut = false;
    bool offerRunAfterExit = false;
    // Where the payload starts in the file.
    qint64 payloadOffset = 0;
};

inline constexpr qint32 kMainProgramKind = 2;
inline constexpr qint32 kControlKind = 6;

struct FileEntry {
    qint32 kind = 0;
    QString name;
    QString info;
    // Negative: no content, the file is copied from name relative to the working folder.
    qint32 size = 0;
    QByteArray content;

    bool copiesFromWorkingFolder() const { return size < 0; }
};

struct TreeEntry {
    // 1-based number of an earlier folder entry; 0 = directly under the install folder.
    qint32 parent = 0;
    // 0 = folder, other = file.
    qint32 kind = 0;
    QString name;
    QByteArray content;

    bool isFolder() const { return kind == 0; }
};

}  // namespace inst
