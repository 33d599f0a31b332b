#pragma once
// Reads the header of a package data file, and the payload entry by entry.

#include <QIODevice>
#include <optional>

#include "installer/package/package_stream.h"
#include "installer/package/package_types.h"

namespace inst {

// The header and the payload offset; nullopt when the file is short, the magic differs, the
// version is newer than we read, or a name in it is unsafe.
std::optional<PackageHeader> readPackageHeader(QIODevice& device);

// The payload in file order: the file count, the files, the tree count, the tree. Each read
// returns nullopt once the payload is short or a count or length does not fit the bytes left.
class PayloadReader {
public:
    // withContent false moves over the file contents without reading them.
    PayloadReader(QIODevice& device, bool withContent)
        : stream_(device), withContent_(withContent) {}

    std::optional<qint32> readFileCount(qint64 payloadOffset);
    std::optional<FileEntry> readFile();
    std::optional<qint32> readTreeCount();
    std::optional<TreeEntry> readTree();

private:
    std::optional<qint32> readCount(qint64 smallestEntry);

    PackageStream stream_;
    bool withContent_;
};

}  // namespace inst
