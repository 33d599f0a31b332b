// make-package: writes a package data file from a folder and a short description.
//   make-package DESCRIPTION.ini FOLDER OUTPUT.pkg
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "installer/install/ini_file.h"
#include "installer/package/package_builder.h"

// Exit status 2 covers bad arguments, an unreadable description and a failed build; 1 means the
// package could not be written; 0 is success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // mid(1) drops the program's own name, so a correct call leaves exactly three arguments.
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3) {
        std::fputs("usage: make-package DESCRIPTION.ini FOLDER OUTPUT.pkg\n", stderr);
        return 2;
    }
    const auto description = inst::IniFile::load(args[0]);
    if (!description || !QFileInfo(args[0]).isFile()) {
        std::fprintf(stderr, "make-package: cannot read %s\n", qPrintable(args[0]));
        return 2;
    }
    // The second argument is the folder that holds the description file: for "pkg/desc.ini" it is
    // "pkg".
    const inst::PackageBuild build =
        inst::buildPackage(*description, QFileInfo(args[0]).path(), args[1]);
    if (!build.contents) {
        std::fprintf(stderr, "make-package: %s\n", qPrintable(build.error));
        return 2;
    }
    if (!inst::writeWholeFile(args[2], inst::writePackage(*build.contents))) {
        std::fprintf(stderr, "make-package: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
