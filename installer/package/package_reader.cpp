/*
 * Parses the header field by field in the order the writer uses, and reads payload counts and
 * entries through PayloadReader. All reads share one PackageStream. A short file fails the stream,
 * later reads return zero or empty, and one in.ok() check after a group of reads catches it. Each
 * entry count is checked against the bytes left, times the smallest entry size, before a vector is
 * reserved.
 */
#include "installer/package/package_reader.h"

#include "installer/package/entry_paths.h"

namespace inst {

namespace {

// The fewest bytes each entry can take, so a count is checked before anything is allocated.
constexpr qint64 kSmallestShortcut = 4 + 1 + 1;
// A file entry has at least four integers: kind, name length, info length and size.
constexpr qint64 kSmallestFile = 4 * 4;
// A tree entry has at least three integers (parent, kind, name length); a folder has nothing after
// them.
constexpr qint64 kSmallestTreeEntry = 3 * 4;

// An empty name or target is allowed; any other must resolve inside its base folder.
bool isSafeOptionalName(const QString& name) {
    return name.isEmpty() || relativeEntryPath(name).has_value();
}

bool readShortcuts(PackageStream& in, std::vector<ShortcutEntry>& shortcuts) {
    const qint32 count = in.readInt();
    // The count is multiplied in 64 bits, because kSmallestShortcut is a qint64. For example, a
    // count of 1000 needs 6000 bytes left; a negative count is refused.
    if (!in.ok() || count < 0 || !in.need(count * kSmallestShortcut)) {
        return false;
    }
    shortcuts.reserve(count);
    // The loop stops as soon as the stream fails; the final in.ok() reports it.
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        ShortcutEntry entry;
        entry.name = in.readZText();
        entry.target = in.readZText();
        entry.kind = in.readInt();
        if (!isSafeOptionalName(entry.name) || !isSafeOptionalName(entry.target)) {
            return false;
        }
        shortcuts.push_back(entry);
    }
    return in.ok();
}

// The fixed order must match writeHeader field for field, because there are no tags to
// resynchronise on.
void readLooks(PackageStream& in, PackageHeader& h) {
    h.gradientOn = in.readFlag();
    h.gradientMode = in.readInt();
    h.gradientColour1 = quint32(in.readInt());
    h.gradientColour2 = quint32(in.readInt());
    h.gradientColour3 = quint32(in.readInt());
    h.backgroundPictureOn = in.readFlag();
    h.backgroundPicture = in.readBlob();
    h.backgroundColourOn = in.readFlag();
    h.backgroundColour = quint32(in.readInt());
    h.captionOn = in.readFlag();
    h.bannerPicture = in.readBlob();
    h.bannerPosition = in.readInt();
    h.wizardOnly = in.readFlag();
    h.sidePicture = in.readBlob();
    h.headingPicture = in.readBlob();
    h.skinOn = in.readFlag();
    h.skinStyle = in.readInt();
}

}  // namespace

std::optional<PackageHeader> readPackageHeader(QIODevice& device) {
    PackageStream in(device);
    PackageHeader h;
    const qint32 magic = in.readInt();
    h.version = in.readInt();
    // Only versions newer than kNewestPackageVersion are refused here; lower ones are read in the
    // older layout below.
    if (!in.ok() || magic != kPackageMagic || h.version > kNewestPackageVersion) {
        return std::nullopt;
    }
    // The name is trimmed before the safety check at the end.
    h.productName = in.readBText().trimmed();
    h.readmeText = in.readBText();
    h.agreementText = in.readBText();
    readLooks(in, h);
    // Version 4 adds the group flag; version 3 and later add the shortcut list. Both are written
    // only under the same conditions.
    if (h.version >= 4) {
        h.groupMainShortcut = in.readFlag();
    }
    if (h.version >= 3 && !readShortcuts(in, h.shortcuts)) {
        return std::nullopt;
    }
    h.defaultDirectory = in.readBText().trimmed();
    h.underProgramFiles = in.readFlag();
    h.registerUninstall = in.readFlag();
    h.programGroup = in.readFlag();
    h.desktopShortcut = in.readFlag();
    h.offerRunAfterExit = in.readFlag();
    // The payload starts right after the header, and readFileCount seeks back to this offset.
    h.payloadOffset = in.position();
    // Any short read among the fields above is caught here, together with an unsafe product name.
    if (!in.ok() || !isSafeProductName(h.productName)) {
        return std::nullopt;
    }
    return h;
}

std::optional<qint32> PayloadReader::readCount(qint64 smallestEntry) {
    const qint32 count = stream_.readInt();
    if (!stream_.ok() || count < 0 || !stream_.need(count * smallestEntry)) {
        return std::nullopt;
    }
    return count;
}

// The seek fails the stream when the offset is past the end, so the count read that follows is
// never attempted.
std::optional<qint32> PayloadReader::readFileCount(qint64 payloadOffset) {
    if (!stream_.seek(payloadOffset)) {
        return std::nullopt;
    }
    return readCount(kSmallestFile);
}

std::optional<qint32> PayloadReader::readTreeCount() { return readCount(kSmallestTreeEntry); }

std::optional<FileEntry> PayloadReader::readFile() {
    FileEntry entry;
    entry.kind = stream_.readInt();
    entry.name = stream_.readBText();
    entry.info = stream_.readBText();
    entry.size = stream_.readInt();
    // A negative size means no bytes follow, because the file is copied from the working folder.
    if (entry.size >= 0) {
        if (withContent_) {
            entry.content = stream_.readRaw(entry.size);
        } else {
            stream_.skip(entry.size);
        }
    }
    return stream_.ok() ? std::optional(entry) : std::nullopt;
}

std::optional<TreeEntry> PayloadReader::readTree() {
    TreeEntry entry;
    entry.parent = stream_.readInt();
    entry.kind = stream_.readInt();
    entry.name = stream_.readBText();
    // Only files carry content, as a length-prefixed blob. Skipping reads the length and moves
    // over it, and a negative length fails the stream through need.
    if (stream_.ok() && !entry.isFolder()) {
        if (withContent_) {
            entry.content = stream_.readBlob();
        } else {
            const qint32 size = stream_.readInt();
            stream_.skip(size);
        }
    }
    return stream_.ok() ? std::optional(entry) : std::nullopt;
}

}  // namespace inst
