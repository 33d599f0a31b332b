#pragma once
// Symbol pictures hold two colours, or a few: stored in a palette of the smallest depth that
// holds them exactly, they are a fraction of the size of true-colour files.

#include <QByteArray>
#include <QImage>

namespace cm {

// The same pixels with a colour table: 1 bit a pixel for two colours or fewer, 8 bits (which a
// BMP stores in 4 when there are 16 or fewer) for up to 256; an image of more colours is
// returned as it is. The colours are sorted, so equal pictures give equal bytes. The
// resolution is kept.
QImage smallestPalette(const QImage& image);

// The image as a file of the format ("BMP", "PNG") in the smallest palette, recording its
// resolution.
QByteArray palettePicture(const QImage& image, const char* format);
// The image as a file of the format, in its own pixel format.
QByteArray pictureFile(const QImage& image, const char* format);

}  // namespace cm
