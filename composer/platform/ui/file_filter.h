#pragma once
// File dialog filters are written "description|pattern|description|pattern|" throughout the
// composer; Qt wants "description (pattern)" lines.

#include <QString>

namespace cm {

// "BMP位图|*.bmp|" -> "BMP位图 (*.bmp)"; patterns joined by ';' become space-separated; an empty
// filter lists every file.
QString toQtFilter(const QString& pipeFilter);

// The path with the default extension ("*.bmp", ".bmp" or "bmp") added when its file name has none.
QString withDefaultExtension(const QString& path, const QString& defaultExtension);

}  // namespace cm
