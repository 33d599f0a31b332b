#pragma once
// A fresh folder for one test, removed with the object: a run folder, a fonts folder, a PDF target.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace cm {

class TempRunFolder {
public:
    TempRunFolder() = default;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // A path inside the folder; "data/pic" style names use '/' on every system.
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Creates the sub-folder (and its parents) and returns its path.
    QString makeFolder(const QString& name) const;
    bool writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
};

}  // namespace cm
