#pragma once
// Writes package data files: the packaging tool and the tests make their packages here.

#include <QByteArray>
#include <vector>

#include "installer/package/package_types.h"

namespace inst {

struct PackageContents {
    PackageHeader header;
    std::vector<FileEntry> files;
    std::vector<TreeEntry> tree;
};

// The header in the layout of header.version (shortcut fields only where that version has them).
QByteArray writePackageHeader(const PackageHeader& header);
QByteArray writePackage(const PackageContents& contents);

}  // namespace inst
