#pragma once
// Small packages made by the package writer, for the installer's tests.

#include <QByteArray>
#include <QString>

#include "installer/package/package_writer.h"

namespace inst::test {

// A version-4 package with looks, two shortcuts, two files and a small tree.
PackageContents samplePackage();
FileEntry plainFile(const QString& name, const QByteArray& content, qint32 kind = 0);
TreeEntry treeFolder(qint32 parent, const QString& name);
TreeEntry treeFile(qint32 parent, const QString& name, const QByteArray& content);

}  // namespace inst::test
