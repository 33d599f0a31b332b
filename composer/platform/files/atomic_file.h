#pragma once
// The one way the program writes a file: the content goes to a file beside the target, is
// flushed, and is renamed over the target only when whole. A dropped or failed write, or a killed
// process, leaves the earlier file exactly as it was.

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace cm {

class AtomicFile {
public:
    // ToDisk waits for the bytes to reach the disk before the rename, so even a power cut leaves
    // the old file or the new; None skips that wait for runs of thousands of files.
    enum class Sync { ToDisk, None };

    explicit AtomicFile(const QString& target, Sync sync = Sync::ToDisk);
    // Removes the aside file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the aside file; false (with the reason in errorString) when the folder refuses it.
    bool open();
    bool write(const QByteArray& bytes);
    // Closes the aside file and gives its name, for writers that fill a file by name (the PDF
    // printer, the database engine). Call commit() once they are done.
    QString asidePath();
    // Renames the finished aside file over the target. Fails, leaving the target untouched, when
    // an earlier step failed or the aside file is empty and emptiness was not allowed.
    bool commit(bool allowEmpty = false);
    // Drops what was written; the target keeps its earlier content.
    void discard();

    const QString& target() const { return target_; }
    const QString& errorString() const { return error_; }

private:
    bool fail(const QString& reason);

    QString target_;
    Sync sync_;
    std::unique_ptr<QFile> file_;
    QString asidePath_;
    QString error_;
    bool failed_ = false;
    bool committed_ = false;
};

// The bytes as the whole new content of the file, or the file left as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         AtomicFile::Sync sync = AtomicFile::Sync::ToDisk);

// Renames from over to, replacing an existing file at to in one step. False (and nothing
// changed) on failure.
bool replaceFileAtomically(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace cm
