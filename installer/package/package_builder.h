#pragma once
// Makes package contents from a folder and a short description (an INI text):
//
//   [package]   name, version (2-4), defaultDirectory, readme and agreement (text files beside the
//               description), underProgramFiles, registerUninstall, programGroup, desktopShortcut,
//               offerRunAfterExit, groupMainShortcut, wizardOnly, bannerPosition (flags 0 or 1)
//   [files]     1=NAME or 1=NAME|KIND: files of the folder placed directly under the install folder
//   [tree]      1=NAME: a folder of the folder taken whole (or one file), parents before children
//   [shortcuts] 1=NAME|TARGET|KIND, names with "\" between folders

#include <QString>
#include <optional>

#include "installer/package/package_writer.h"

namespace inst {

class IniFile;

struct PackageBuild {
    std::optional<PackageContents> contents;
    QString error;
};

PackageBuild buildPackage(const IniFile& description, const QString& descriptionFolder,
                          const QString& folder);

}  // namespace inst
