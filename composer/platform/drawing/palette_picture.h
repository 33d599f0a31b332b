#pragma once
// Symbol pictures hold two colours, or a few: stored in a palette of the smallest depth that
// holds them exactly, they are a fraction of the size of true-colour files.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace cm {

// The same pixels with a colour table: 1 bit a pixel for two colours or fewer, 8 bits (which a
// BMP stores in 4 when there are 16 or fewer) for up to 256; an image of more colours is
// returned as it is. The colours are sorted, so equal pictures give equal bytes. The
// resolution is kept.
QImage smallestPalette(const QImage& image);

// The image as a file of the format ("BMP", "PNG") in the smallest palette, recording its
// resolution.
QByteArray palettePicture(const QImage& image, const char* format);
// Pictures as files of one format ("BMP", "PNG"), each in its own pixel format, through one
// writer: looking a format's writer up costs more than writing a small picture.
class PictureEncoder {
public:
    explicit PictureEncoder(const char* format);
    // Empty when the image cannot be written in the format.
    QByteArray encode(const QImage& image);

private:
    QBuffer buffer_;
    QImageWriter writer_;
};

}  // namespace cm
