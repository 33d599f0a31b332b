#pragma once
// Start-up: the command line names one package data file, whose header is read whole.

#include <QString>
#include <QStringList>
#include <optional>

#include "installer/package/package_types.h"

namespace inst {

struct LoadedPackage {
    QString path;
    PackageHeader header;
};

struct PackageLoad {
    std::optional<LoadedPackage> package;
    // The message that ends the installer when package is empty.
    QString error;
};

// arguments: the command line without the program name.
PackageLoad loadPackage(const QStringList& arguments);

}  // namespace inst
