#pragma once
// Small packages made by the package writer, for the installer's tests.

#include <QByteArray>
#include <QString>

#include "installer/package/package_loader.h"
#include "installer/package/package_writer.h"

namespace inst::test {

// A version-4 package with looks, two shortcuts, two files and a small tree.
PackageContents samplePackage();
FileEntry plainFile(const QString& name, const QByteArray& content, qint32 kind = 0);
TreeEntry treeFolder(qint32 parent, const QString& name);
TreeEntry treeFile(qint32 parent, const QString& name, const QByteArray& content);

// Writes the package file (bytes, or the whole package when empty) and returns it as loaded at
// start; the header is the one the bytes begin with.
LoadedPackage writePackageFile(const QString& path, const PackageContents& contents,
                               const QByteArray& bytes = {});

}  // namespace inst::test
