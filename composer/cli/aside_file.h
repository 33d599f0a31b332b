#pragma once
// A file written under a temporary name beside its target and renamed over it only when it is
// whole, so a refusal, a failure or a killed process never leaves a half-written target. No
// flush to the disk on every file: a run writes thousands of pictures.

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace cm {

class AsideFile {
public:
    // Fails when no file can be made beside the target.
    explicit AsideFile(const QString& target);

    void write(const QByteArray& bytes);
    // Closes the file, so that a writer that wants a name (the PDF printer) can fill it.
    QString pathForWriter();
    // Moves the finished file over the target; fails when that is impossible or nothing was
    // written. Without a commit the temporary file is removed.
    void commit();

private:
    QString target_;
    QTemporaryFile temporary_;
};

// The bytes as the whole new content of the file, or the file left as it was.
void writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace cm
