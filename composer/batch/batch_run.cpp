/*
 * Counts a run of codes from start digits by stepping their trailing digits, and appends each
 * code's check digit. generateRun calls nextValue between codes and stops at the quantity, at
 * kLongestRun or when the trailing digits leave their range; the last two set cutShort. shuffleRun
 * moves positions in a BlockSequence and then rebuilds the list from them.
 */
#include "composer/batch/batch_run.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "composer/batch/block_sequence.h"
#include "composer/batch/random_source.h"
#include "composer/composition/check_digit_text.h"
#include "composer/platform/text/text_numbers.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

int powerOfTen(int digits) {
    int value = 1;
    for (int i = 0; i < digits; ++i) value *= 10;
    return value;
}

// A tail that does not read as a number, or reads as a negative one, counts as 0.
int trailingNumber(const QString& digits, int count) {
    bool ok = false;
    const int value = digits.right(count).toInt(&ok);
    return ok && value >= 0 ? value : 0;
}

// The code after v in the run, or nothing when the trailing digits are used up.
std::optional<QString> nextValue(const QString& v, int trailing, RunMode mode) {
    // Copy repeats the code unchanged, so only kLongestRun can cut it short.
    if (mode == RunMode::Copy) return v;
    const int n = trailingNumber(v, trailing);
    const int next = mode == RunMode::Ascending ? n + 1 : n - 1;
    // With 3 trailing digits, going up from 999 gives 1000, which is not below 1000, and going
    // down from 000 gives -1; both end the run.
    if (next < 0 || next >= powerOfTen(trailing)) return std::nullopt;
    // rightJustified keeps the leading zeros: with 3 trailing digits, 041 going up becomes "042".
    return v.left(v.size() - trailing) + QString::number(next).rightJustified(trailing, u'0');
}

}  // namespace

bool isStartDigits(BarcodeKind kind, const QString& text) {
    return text.size() == kindInfo(kind).typedDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

BatchRun generateRun(BarcodeKind kind, const QString& startDigits, int quantity, RunMode mode,
                     const std::function<void()>& beforeEachCode) {
    BatchRun run;
    if (quantity < 1) return run;
    // The kind's index selects its entry among the four counts.
    const int trailing = kRunDigits[static_cast<std::size_t>(kind)];
    // Capped, so a huge quantity does not reserve more than the longest run can hold.
    run.codes.reserve(std::min(quantity, kLongestRun));
    QString v = startDigits;
    for (int i = 1; i <= quantity; ++i) {
        if (beforeEachCode) beforeEachCode();
        run.codes.append(v + checkDigitCaption(kind, v));
        // Tested before kLongestRun, so a quantity of exactly 100000 finishes without being
        // reported as cut short.
        if (i == quantity) break;
        if (i == kLongestRun) {
            run.cutShort = true;
            break;
        }
        auto next = nextValue(v, trailing, mode);
        if (!next) {
            run.cutShort = true;
            break;
        }
        v = std::move(*next);
    }
    return run;
}

void shuffleRun(QStringList& codes, RandomSource& random) {
    const int m = static_cast<int>(codes.size());
    // Lists of zero, one or two codes are left in order.
    if (m < 3) return;
    // Positions in a block list: moving one code costs a block, not the whole run.
    BlockSequence order(m);
    for (int move = 0; move < m / 3; ++move) {
        // Each move takes one position out and draws the place to put it back from the list, which
        // is now one shorter.
        const int taken = order.takeAt(random.between(1, m) - 1);
        order.insertAt(random.between(1, m - 1) - 1, taken);
    }
    QStringList shuffled;
    shuffled.reserve(m);
    for (int index : order.values()) shuffled.append(codes.at(index));
    codes = std::move(shuffled);
}

int quantityFromText(const QString& text) {
    constexpr long long kMost = std::numeric_limits<int>::max();
    // Values beyond the int range are clamped. A huge quantity then reaches generateRun as INT_MAX
    // and ends at kLongestRun with cutShort set.
    return static_cast<int>(std::clamp(truncToInteger(numberFromText(text)), -kMost, kMost));
}

}  // namespace cm
