#pragma once
// Runs an outside tool (pdfinfo, lpstat, zbarimg, unzip, sqlite3 ...) for a test and returns what
// it wrote to standard output.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace cm {

// nullopt when the tool is missing, crashes, exits with a code other than 0, or runs past the
// guard (a generous limit against a hung tool, not a measure of speed).
std::optional<QByteArray> toolOutput(const QString& program, const QStringList& arguments,
                                     int guardMs = 60000);

}  // namespace cm
