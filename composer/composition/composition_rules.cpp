/*
 * Keeps the composition panel's value rules apart from its widgets. It converts bar heights
 * between typed millimetres and units of a hundredth of a millimetre, and it builds the font list
 * items and the digit font choice shared by the panel and the command line.
 */
#include "composer/composition/composition_rules.h"

#include "composer/platform/text/text_numbers.h"
#include "composer/rendering/magnification.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

constexpr double kLowestBarHeightMm = 8;
constexpr double kHighestBarHeightMm = 50;
constexpr double kBoundTolerance = 1e-7;

}  // namespace

QString barHeightText(int index) {
    // The table stores hundredths of a millimetre, so a stored 2285 is shown as 22.85.
    return realToText(kMagnifications[index].defaultBarHeight / 100.0);
}

std::optional<int> customBarHeightFromText(const QString& text) {
    const double mm = numberFromText(text);
    // The tolerance lets 8 and 50 pass despite rounding noise in the parse: 7.9 gives nullopt,
    // while 50 gives 5000.
    if (mm < kLowestBarHeightMm - kBoundTolerance || mm > kHighestBarHeightMm + kBoundTolerance) {
        return std::nullopt;
    }
    // 22.85 * 100 is 2284.99999... in binary; the same tolerance keeps it at 2285 units.
    return static_cast<int>(truncToInteger(mm * 100 + kBoundTolerance));
}

QStringList fontListItems(const QStringList& families) {
    QStringList items = families;
    // A default face is appended after the installed families only when it is missing, so the list
    // never holds it twice.
    for (const QString& face : {kDigitFontFallback, kTextFont}) {
        if (!items.contains(face)) {
            items.append(face);
        }
    }
    return items;
}

QString digitFontChoice(const QStringList& items) {
    return items.contains(kDigitFontFamily) ? kDigitFontFamily : kDigitFontFallback;
}

}  // namespace cm
