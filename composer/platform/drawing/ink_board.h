#pragma once
// A picture of one ink on white, kept one bit a pixel as its file stores it: a symbol's bars
// are set as runs of bits, so a picture costs no true-colour board to fill and pack.

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "composer/platform/drawing/surface.h"

namespace cm {

// Ink as bits, a byte for every eight pixels of a row.
struct InkStamp {
    QSize size;
    std::vector<uchar> groups;
};

class InkBoard {
public:
    // All white, of the size and resolution given, with no ink chosen yet.
    void reset(QSize size, int dotsPerMeter);
    QSize size() const { return bits_.size(); }

    // Whether the board can hold the colour: white, or its one ink (the first other colour it
    // is asked to hold).
    bool holds(Rgb colour);
    // The pixels in the colour, which the board holds; the part outside the board is dropped.
    void fill(const QRect& pixels, Rgb colour);
    // The ink pixels of the cell's part, which the board stamps where the same drawing lands
    // again; none when the part holds a pixel neither white nor the board's ink.
    std::optional<InkStamp> inkOf(const QImage& cell, const QRect& part) const;
    // The stamp's ink onto the board, its corner at `at`; false, and the board unchanged, when
    // it does not lie wholly on the board.
    bool stamp(const InkStamp& ink, QPoint at);

    // The pixels in 32 bits, into `memory` when it is an image of the board's size.
    QImage pixels(QImage memory) const;
    // The pixels as smallestPalette gives them: a one-bit image whose colours are sorted.
    QImage palette() const;

private:
    // Bit set for white and clear for ink, the order of the sorted colours; the bits past a
    // row's last pixel are clear, as a writer copies whole rows.
    QImage bits_;
    std::optional<Rgb> ink_;
};

}  // namespace cm
