#pragma once
// Backups of the data folder: one standard ZIP archive per day, named after the date.

#include <QDate>
#include <QString>
#include <functional>

namespace cm {

// Year, month and day without leading zeros or separators, then ".Ebak": 7 March 2011 gives
// "201137.Ebak". 13 January and 3 November of one year share a name; the later backup replaces
// the earlier.
QString backupArchiveName(const QDate& date);

// The archive's path in the chosen folder; a folder that already ends with a separator (a drive's
// root) gets none added.
QString backupArchivePath(const QString& folder, const QDate& date);

// Percentage of the work done, 0 to 100.
using ArchiveProgress = std::function<void(int percent)>;

// Writes every file and subfolder of the folder into the archive, recursively: names relative
// to the folder with "/" between folder names, an entry of its own for each subfolder, files
// deflated. Links are not followed. An existing archive of that name is replaced only by a
// complete new one. False with the cause in error on failure.
bool zipFolder(const QString& folder, const QString& archivePath, const ArchiveProgress& progress,
               QString* error);

}  // namespace cm
