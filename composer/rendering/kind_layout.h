#pragma once
// Where each kind puts its guards, digit bars, readable digits and quiet-zone markers, in modules
// from the left edge of the start guard.

#include <array>
#include <span>
#include <string_view>

#include "composer/rendering/magnification.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

struct GuardPlacement {
    int module;
    std::string_view pattern;
};

// Where a digit's number set comes from.
enum class SetSource { One, Three, FirstCharacterParity, CheckDigitParity };
// The digit row (y0 + H + X/2, size S) or the outer row (y0 + H + k·X, size S − 3).
enum class TextRow { Digit, Outer };

inline constexpr int kNoBars = -1;
// The leading "0" a UPC-E symbol shows without storing it.
inline constexpr int kImpliedZero = 0;

struct DigitPlacement {
    int character;  // 1-based position in the complete code, or kImpliedZero
    int barModule;  // first of its seven modules, or kNoBars
    SetSource set;
    bool extended;  // bars reach the guards' depth
    float textModule;
    TextRow row;
};

struct MarkerPlacement {
    std::string_view text;
    int module;
};

struct KindLayout {
    std::span<const GuardPlacement> guards;
    std::span<const DigitPlacement> digits;
    std::span<const MarkerPlacement> markers;
    int boxLeft;   // modules
    int boxRight;  // modules
    int widthColumn;
    int heightColumn;
    TextRow fontLeftAt;  // the row whose size the font keeps afterwards
};

namespace kind_layout {

using enum SetSource;
using enum TextRow;

inline constexpr GuardPlacement kEan13Guards[] = {{0, "101"}, {45, "01010"}, {92, "101"}};
inline constexpr DigitPlacement kEan13Digits[] = {
    {1, kNoBars, One, false, -11, Digit},
    {2, 3, FirstCharacterParity, false, 3, Digit},
    {3, 10, FirstCharacterParity, false, 10, Digit},
    {4, 17, FirstCharacterParity, false, 17, Digit},
    {5, 24, FirstCharacterParity, false, 24, Digit},
    {6, 31, FirstCharacterParity, false, 31, Digit},
    {7, 38, FirstCharacterParity, false, 38, Digit},
    {8, 50, Three, false, 49, Digit},
    {9, 57, Three, false, 56, Digit},
    {10, 64, Three, false, 63, Digit},
    {11, 71, Three, false, 70, Digit},
    {12, 78, Three, false, 77, Digit},
    {13, 85, Three, false, 84, Digit},
};
inline constexpr MarkerPlacement kEan13Markers[] = {{">", 96}};

inline constexpr GuardPlacement kEan8Guards[] = {{0, "101"}, {31, "01010"}, {64, "101"}};
inline constexpr DigitPlacement kEan8Digits[] = {
    {1, 3, One, false, 3, Digit},     {2, 10, One, false, 10, Digit},
    {3, 17, One, false, 17, Digit},   {4, 24, One, false, 24, Digit},
    {5, 36, Three, false, 35, Digit}, {6, 43, Three, false, 42, Digit},
    {7, 50, Three, false, 49, Digit}, {8, 57, Three, false, 56, Digit},
};
inline constexpr MarkerPlacement kEan8Markers[] = {{"<", -6}, {">", 67}};

inline constexpr GuardPlacement kUpcAGuards[] = {{0, "101"}, {45, "01010"}, {92, "101"}};
inline constexpr DigitPlacement kUpcADigits[] = {
    {1, 3, One, true, -9, Outer},      {2, 10, One, false, 10, Digit},
    {3, 17, One, false, 17, Digit},    {4, 24, One, false, 24, Digit},
    {5, 31, One, false, 31, Digit},    {6, 38, One, false, 38, Digit},
    {7, 50, Three, false, 49, Digit},  {8, 57, Three, false, 56, Digit},
    {9, 64, Three, false, 63, Digit},  {10, 71, Three, false, 70, Digit},
    {11, 78, Three, false, 77, Digit}, {12, 85, Three, true, 98, Outer},
};

inline constexpr GuardPlacement kUpcEGuards[] = {{0, "101"}, {45, "010101"}};
inline constexpr DigitPlacement kUpcEDigits[] = {
    {kImpliedZero, kNoBars, One, false, -9, Outer}, {1, 3, CheckDigitParity, false, 3, Digit},
    {2, 10, CheckDigitParity, false, 10, Digit},    {3, 17, CheckDigitParity, false, 17, Digit},
    {4, 24, CheckDigitParity, false, 24, Digit},    {5, 31, CheckDigitParity, false, 31, Digit},
    {6, 38, CheckDigitParity, false, 38, Digit},    {7, kNoBars, One, false, 52, Outer},
};

}  // namespace kind_layout

inline constexpr std::array<KindLayout, kKindCount> kKindLayouts{{
    {kind_layout::kEan13Guards, kind_layout::kEan13Digits, kind_layout::kEan13Markers, -15, 106,
     kWideColumn, kTallColumn, TextRow::Digit},
    {kind_layout::kEan8Guards, kind_layout::kEan8Digits, kind_layout::kEan8Markers, -13, 78,
     kEan8Column, kShortColumn, TextRow::Digit},
    {kind_layout::kUpcAGuards,
     kind_layout::kUpcADigits,
     {},
     -12,
     106,
     kWideColumn,
     kTallColumn,
     TextRow::Digit},
    {kind_layout::kUpcEGuards,
     kind_layout::kUpcEDigits,
     {},
     -14,
     62,
     kUpcEColumn,
     kShortColumn,
     TextRow::Outer},
}};

}  // namespace cm
