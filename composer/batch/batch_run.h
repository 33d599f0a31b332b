#pragma once
// A run of codes counted on from a start code: up, down or the same code again, each completed
// with its check digit. Plain logic; the batch tab reads its controls and calls this.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "composer/symbology/barcode_kind.h"

namespace cm {

class RandomSource;

enum class RunMode { Ascending, Descending, Copy };

// Per kind index, how many trailing start digits a run counts on.
inline constexpr std::array<int, 4> kRunDigits{5, 4, 5, 3};

// The longest run the counting modes can make (five trailing digits). Copies stop there too, so a
// mistyped quantity cannot exhaust memory; the run then reports itself cut short.
inline constexpr int kLongestRun = 100000;

struct BatchRun {
    QStringList codes;
    bool cutShort = false;  // ended before the quantity: digits used up, or the longest run
};

// True when the text is exactly the kind's number of start digits, each 0 to 9.
bool isStartDigits(BarcodeKind kind, const QString& text);

// startDigits holds the kind's number of start digits. beforeEachCode runs before every code is
// added (the window lets its pending events through there).
BatchRun generateRun(BarcodeKind kind, const QString& startDigits, int quantity, RunMode mode,
                     const std::function<void()>& beforeEachCode = {});

// Takes a code out at a random place and puts it back at another, m div 3 times for m codes.
void shuffleRun(QStringList& codes, RandomSource& random);

// The quantity box's text as a whole number; a text that is no number reads 0.
int quantityFromText(const QString& text);

}  // namespace cm
