#pragma once
// The composed symbol's picture as a file: the BMP bytes the main window saves, the same pixels
// as PNG, or a page of the symbol box's size holding them at true size as PDF.

#include <QString>

namespace cm {

class SymbolComposer;

enum class PictureFormat { Bmp, Png, Pdf };

// By the file name's extension, in any letter case; refuses any other.
PictureFormat pictureFormatOfPath(const QString& path);
// "bmp", "png" or "pdf".
PictureFormat pictureFormatArgument(const QString& name);
QString pictureExtension(PictureFormat format);

// The last symbol the composer drew, whole or not at all.
void writePicture(const QString& path, PictureFormat format, const SymbolComposer& composer);

}  // namespace cm
