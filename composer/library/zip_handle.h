#pragma once
// libzip handles that close themselves, and paths in the form libzip takes.

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <memory>

namespace cm::zip {

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
// An archive that is dropped without zip_close writes nothing.
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

QByteArray nativePath(const QString& path);

// Opens an archive; on failure returns null with libzip's reason in error.
Archive open(const QString& path, int flags, QString* error);

QString errorOf(zip_t* archive);

}  // namespace cm::zip
