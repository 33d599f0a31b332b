#include "composer/platform/drawing/palette_picture.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "composer/platform/drawing/pixel_bits.h"

namespace cm {

namespace {

constexpr std::size_t kLargestPalette = 256;

// The distinct colours, sorted; empty when there are more than a palette holds.
std::vector<QRgb> coloursOf(const QImage& image) {
    std::vector<QRgb> colours;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb last = colours.empty() ? ~line[0] : colours.front();
        for (int x = 0; x < width; ++x) {
            if (line[x] == last) continue;
            last = line[x];
            if (std::find(colours.begin(), colours.end(), last) != colours.end()) continue;
            if (colours.size() == kLargestPalette) return {};
            colours.push_back(last);
        }
    }
    std::sort(colours.begin(), colours.end());
    return colours;
}

// Each pixel's index in the sorted colours, row by row. Runs of one colour are the rule in a
// symbol: the index is looked up only where the colour changes.
void mapPixels(const QImage& source, QImage& indexed, const std::vector<QRgb>& colours) {
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    const int width = source.width();
    const int height = source.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = colours.front();
        uchar index = 0;
        for (int x = 0; x < width; ++x) {
            if (line[x] != last) {
                last = line[x];
                index = static_cast<uchar>(std::lower_bound(colours.begin(), colours.end(), last) -
                                           colours.begin());
            }
            out[x] = index;
        }
    }
}

// Ink on white, the rule for a symbol, in one pass straight into bits: bit set where the pixel
// is not the first pixel's colour. Null when a third colour turns up.
QImage twoColourPicture(const QImage& source) {
    const int width = source.width();
    const int height = source.height();
    QImage mono(source.size(), QImage::Format_Mono);
    // Writers copy whole lines: the bytes past the last pixel must be zero, or equal pictures
    // would give different bytes (a fresh image leaves them as the memory was).
    std::memset(mono.bits(), 0, static_cast<std::size_t>(mono.sizeInBytes()));
    const QRgb first = *reinterpret_cast<const QRgb*>(source.constScanLine(0));
    QRgb second = first;
    const qsizetype stride = mono.bytesPerLine();
    uchar* rows = mono.bits();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = rows + y * stride;
        for (int x = 0; x < width; x += 8) {
            const int count = std::min(8, width - x);
            PixelBits bits = pixelBits(line + x, count, first, second);
            if (bits.stray != 0) {
                if (second != first) return {};
                second = line[x + __builtin_ctz(bits.stray)];
                bits = pixelBits(line + x, count, first, second);
                if (bits.stray != 0) return {};
            }
            out[x >> 3] = kReversed[bits.other];
        }
    }
    std::vector<QRgb> colours{first};
    if (second != first) colours.push_back(second);
    if (colours.size() == 2 && second < first) {
        // The colours are sorted: the first pixel's colour takes the bit value 1.
        std::swap(colours[0], colours[1]);
        const int used = width & 7;
        const auto lastMask = static_cast<uchar>(used == 0 ? 0xFF : 0xFF << (8 - used));
        const int bytes = (width + 7) / 8;
        for (int y = 0; y < height; ++y) {
            uchar* out = mono.scanLine(y);
            for (int i = 0; i < bytes; ++i) out[i] = static_cast<uchar>(~out[i]);
            out[bytes - 1] &= lastMask;
        }
    }
    mono.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    return mono;
}

}  // namespace

QImage smallestPalette(const QImage& image) {
    if (image.isNull()) return image;
    const QImage source =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    QImage indexed = twoColourPicture(source);
    if (indexed.isNull()) {
        const std::vector<QRgb> colours = coloursOf(source);
        if (colours.empty()) return image;
        indexed = QImage(source.size(), QImage::Format_Indexed8);
        mapPixels(source, indexed, colours);
        indexed.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    }
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

PictureEncoder::PictureEncoder(const char* format) : writer_(&buffer_, format) {
    buffer_.open(QIODevice::WriteOnly);
}

QByteArray PictureEncoder::encode(const QImage& image) {
    buffer_.seek(0);
    buffer_.buffer().resize(0);
    if (!writer_.write(image)) return {};
    return buffer_.data();
}

QByteArray palettePicture(const QImage& image, const char* format) {
    return PictureEncoder(format).encode(smallestPalette(image));
}

}  // namespace cm
