#pragma once
// freedesktop desktop entries: what stands for Windows shortcuts, uninstall entries and the
// commands of file kinds on Linux.

#include <QString>
#include <utility>
#include <vector>

namespace inst {

// One argument of an Exec line, quoted so that blanks and special characters stay its own.
QString execArgument(const QString& argument);

// "[Desktop Entry]" with the given keys in order; values escaped as the format asks.
QString desktopEntry(const std::vector<std::pair<QString, QString>>& keys);

// Writes the entry aside and renames it over path when whole; executable, as desktops ask of
// launchers they trust.
bool writeDesktopEntry(const QString& path, const std::vector<std::pair<QString, QString>>& keys);

}  // namespace inst
