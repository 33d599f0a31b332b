#include "composer/platform/drawing/palette_picture.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <vector>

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
template <typename Store>
void mapPixels(const QImage& source, QImage& indexed, const std::vector<QRgb>& colours,
               Store store) {
    // Writers copy whole lines: the bits past the last pixel must be zero, or equal pictures
    // would give different bytes (a fresh image leaves them as the memory was).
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
            store(out, x, index);
        }
    }
}

}  // namespace

QImage smallestPalette(const QImage& image) {
    if (image.isNull()) return image;
    const QImage source =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> colours = coloursOf(source);
    if (colours.empty()) return image;
    QImage indexed;
    if (colours.size() <= 2) {
        indexed = QImage(source.size(), QImage::Format_Mono);
        mapPixels(source, indexed, colours, [](uchar* out, int x, uchar index) {
            if (index != 0) out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
        });
    } else {
        indexed = QImage(source.size(), QImage::Format_Indexed8);
        mapPixels(source, indexed, colours, [](uchar* out, int x, uchar index) { out[x] = index; });
    }
    indexed.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

QByteArray palettePicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    smallestPalette(image).save(&buffer, format);
    return bytes;
}

}  // namespace cm
