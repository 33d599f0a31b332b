#pragma once
// Code list text files: the checked codes joined by one separator, and the reader that finds the
// separator by itself.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace cm {

enum class Separator { Blank, LineBreak };

// The codes joined by the separator, none after the last, in the system code page.
QByteArray joinCodeList(const QStringList& codes, Separator separator);
// Split at every blank when the text holds one, else at every line break (CR LF, LF or CR).
// Empty pieces are skipped.
QStringList splitCodeList(const QByteArray& bytes);

// Writes the whole file aside and renames it over the target; false leaves the target as it was.
bool writeCodeListFile(const QString& path, const QStringList& codes, Separator separator);
// nullopt when the file cannot be read.
std::optional<QStringList> readCodeListFile(const QString& path);

}  // namespace cm
