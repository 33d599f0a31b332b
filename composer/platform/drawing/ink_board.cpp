/*
 * Keeps a picture of white and one ink as a one-bit image, with a set bit for white, so bars are
 * filled as runs of bits and glyph stamps are copied as shifted bytes. reset must come first: it
 * sizes the bits, whitens every pixel and forgets the ink. holds then fixes the ink on the first
 * non-white colour it is asked for. fill and stamp change bits only inside their clipped
 * rectangles, which keeps the padding past each row's last pixel clear. pixels expands the bits to
 * 32-bit colour, and palette gives the bits as they are, or a one-colour image when no ink shows.
 */
#include "composer/platform/drawing/ink_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "composer/platform/drawing/pixel_bits.h"

namespace cm {

namespace {

// Opaque white as a 32-bit pixel, the value inkOf, pixels and palette compare with and write.
constexpr QRgb kWhitePixel = 0xFFFFFFFFu;

// Adds full alpha to 0xRRGGBB, so any ink other than white sorts below kWhitePixel and takes index
// 0 of the colour table.
QRgb pixelOf(Rgb colour) { return colour | 0xFF000000u; }

// The bits a run of pixels first..last covers in a row: whole bytes between two partial ones.
struct RowSpan {
    // Bits run most significant first. Example: first 3 and last 12 give bytes 0 and 1, firstMask
    // 0x1F (pixels 3 to 7) and lastMask 0xF8 (pixels 8 to 12).
    RowSpan(int first, int last)
        : firstByte(first >> 3),
          lastByte(last >> 3),
          firstMask(static_cast<uchar>(0xFFu >> (first & 7))),
          lastMask(static_cast<uchar>(0xFFu << (7 - (last & 7)))) {
        // First 2 and last 5 give 0x3F & 0xFC = 0x3C.
        if (firstByte == lastByte) {
            firstMask &= lastMask;
        }
    }

    void set(uchar* row, bool on) const {
        if (on) {
            row[firstByte] |= firstMask;
            // A one-byte span stops here, because the memset length lastByte - firstByte - 1 would
            // be -1.
            if (lastByte == firstByte) return;
            std::memset(row + firstByte + 1, 0xFF,
                        static_cast<std::size_t>(lastByte - firstByte - 1));
            row[lastByte] |= lastMask;
        } else {
            row[firstByte] &= static_cast<uchar>(~firstMask);
            if (lastByte == firstByte) return;
            std::memset(row + firstByte + 1, 0, static_cast<std::size_t>(lastByte - firstByte - 1));
            row[lastByte] &= static_cast<uchar>(~lastMask);
        }
    }

    int firstByte;
    int lastByte;
    uchar firstMask;
    uchar lastMask;
};

}  // namespace

void InkBoard::reset(QSize size, int dotsPerMeter) {
    // Only a change of size builds a new image; the same size reuses the buffer, and every byte of
    // it is rewritten below.
    if (bits_.size() != size) {
        bits_ = QImage(size, QImage::Format_Mono);
        bits_.setDotsPerMeterX(dotsPerMeter);
        bits_.setDotsPerMeterY(dotsPerMeter);
    }
    // Every reset forgets the ink, so the next holds adopts a new one.
    ink_.reset();
    const int width = size.width();
    if (width <= 0) return;
    // White is a set bit; the bits past the last pixel stay clear.
    const auto stride = static_cast<std::size_t>(bits_.bytesPerLine());
    uchar* rows = bits_.bits();
    std::memset(rows, 0, stride);
    // The first row is built once, with padding cleared and pixels 0 to width - 1 set, and is then
    // copied to every other row.
    RowSpan(0, width - 1).set(rows, true);
    for (int y = 1; y < size.height(); ++y) std::memcpy(rows + y * stride, rows, stride);
}

bool InkBoard::holds(Rgb colour) {
    if (colour == kWhite || colour == ink_) return true;
    if (ink_) return false;
    ink_ = colour;
    // Index 0 is the ink and index 1 is white, so a clear bit shows ink and a set bit shows white.
    bits_.setColorTable({pixelOf(colour), kWhitePixel});
    return true;
}

void InkBoard::fill(const QRect& pixels, Rgb colour) {
    const QRect area = pixels.intersected(bits_.rect());
    if (area.isEmpty()) return;
    const bool white = colour == kWhite;
    const RowSpan span(area.left(), area.right());
    const qsizetype stride = bits_.bytesPerLine();
    uchar* row = bits_.bits() + area.top() * stride;
    uchar* const end = row + area.height() * stride;
    // The word path needs the span within eight bytes and all eight bytes inside the row; wide
    // bars and spans near a row's end take the byte loop.
    if (span.lastByte - span.firstByte >= 8 || span.firstByte + 8 > stride) {
        for (; row != end; row += stride) span.set(row, white);
        return;
    }
    // A bar is a few bytes wide: one eight-byte word a row.
    std::array<uchar, 8> bytes{};
    const int from = span.firstByte * 8;
    // The mask is the span moved to start in byte 0. Example: left 10 and right 20 give firstByte
    // 1, from 8 and a span of 2 to 12, which is bytes 0x3F and 0xF8.
    RowSpan(area.left() - from, area.right() - from).set(bytes.data(), true);
    std::uint64_t mask = 0;
    // Going through memcpy keeps memory byte order, so the mask lines up with the row on either
    // endianness.
    std::memcpy(&mask, bytes.data(), sizeof mask);
    for (row += span.firstByte; row < end; row += stride) {
        std::uint64_t word = 0;
        std::memcpy(&word, row, sizeof word);
        word = white ? word | mask : word & ~mask;
        std::memcpy(row, &word, sizeof word);
    }
}

std::optional<InkStamp> InkBoard::inkOf(const QImage& cell, const QRect& part) const {
    // With no ink chosen, nothing can be told apart from white.
    if (!ink_) return std::nullopt;
    const QRgb ink = pixelOf(*ink_);
    InkStamp stamp{part.size(), {}};
    const int groups = (part.width() + 7) / 8;
    stamp.groups.resize(static_cast<std::size_t>(groups) * static_cast<std::size_t>(part.height()));
    uchar* out = stamp.groups.data();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y)) + part.left();
        for (int x = 0; x < part.width(); x += 8) {
            // The cell's rows are read as 32-bit pixels. A short last group leaves its unused bits
            // clear, and kReversed puts each group's first pixel in the high bit, as the board's
            // rows store it.
            const PixelBits bits =
                pixelBits(line + x, std::min(8, part.width() - x), kWhitePixel, ink);
            // A single pixel of a third colour drops the whole stamp.
            if (bits.stray != 0) return std::nullopt;
            *out++ = kReversed[bits.other];
        }
    }
    return stamp;
}

bool InkBoard::stamp(const InkStamp& ink, QPoint at) {
    // The whole stamp must fit, so no byte outside the board's rows is written.
    if (!bits_.rect().contains(QRect(at, ink.size))) return false;
    const qsizetype stride = bits_.bytesPerLine();
    // Each group byte is split between the byte where the stamp's pixel falls and the next one.
    const int shift = at.x() & 7;
    const int groups = (ink.size.width() + 7) / 8;
    const uchar* in = ink.groups.data();
    uchar* const rows = bits_.bits();
    for (int y = 0; y < ink.size.height(); ++y) {
        uchar* row = rows + (at.y() + y) * stride + (at.x() >> 3);
        for (int g = 0; g < groups; ++g, ++row) {
            // Ink clears bits; a group's bits past the stamp's width are clear, so nothing
            // beyond it is touched.
            const unsigned spread = static_cast<unsigned>(*in++) << (8 - shift);
            // Example: shift 6 and group 0xE0 give spread 0x380, so row[0] loses 0x03 (pixels 6
            // and 7) and row[1] loses 0x80.
            row[0] &= static_cast<uchar>(~(spread >> 8));
            // row[1] is touched only when bits spill into it; with shift 0 they never do, so the
            // byte past a row's end is not reached.
            if ((spread & 0xFFu) != 0) row[1] &= static_cast<uchar>(~spread);
        }
    }
    return true;
}

QImage InkBoard::pixels(QImage memory) const {
    // The given image is reused only when it already has the board's size and 32-bit format.
    if (memory.size() != bits_.size() || memory.format() != QImage::Format_RGB32) {
        memory = QImage(bits_.size(), QImage::Format_RGB32);
    }
    memory.setDotsPerMeterX(bits_.dotsPerMeterX());
    memory.setDotsPerMeterY(bits_.dotsPerMeterY());
    // With no ink chosen, clear bits are drawn white too.
    const QRgb ink = pixelOf(ink_.value_or(kWhite));
    for (int y = 0; y < bits_.height(); ++y) {
        const uchar* bits = bits_.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(memory.scanLine(y));
        for (int x = 0; x < bits_.width(); ++x) {
            line[x] = (bits[x >> 3] & (0x80u >> (x & 7))) != 0 ? kWhitePixel : ink;
        }
    }
    return memory;
}

QImage InkBoard::palette() const {
    const int width = bits_.width();
    bool inked = false;
    // The comparison covers the padding too, which is clear in both the board and the white row.
    if (ink_ && width > 0) {
        // A white row is all set bits up to its last pixel, and clear after it.
        const auto stride = static_cast<std::size_t>(bits_.bytesPerLine());
        std::vector<uchar> white(stride, 0);
        RowSpan(0, width - 1).set(white.data(), true);
        for (int y = 0; y < bits_.height() && !inked; ++y) {
            inked = std::memcmp(bits_.constScanLine(y), white.data(), stride) != 0;
        }
    }
    if (inked) return bits_;
    // White alone: one colour, every index zero.
    QImage white(bits_.size(), QImage::Format_Mono);
    // Zeroing the whole buffer clears the padding as well as the pixels.
    std::memset(white.bits(), 0, static_cast<std::size_t>(white.sizeInBytes()));
    white.setColorTable({kWhitePixel});
    white.setDotsPerMeterX(bits_.dotsPerMeterX());
    white.setDotsPerMeterY(bits_.dotsPerMeterY());
    return white;
}

}  // namespace cm
