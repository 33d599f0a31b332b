#pragma once
// The fourteen magnifications and everything sized by them. Lengths in units of 0.01 mm.

#include <array>
#include <string_view>

#include "composer/rendering/symbol_style.h"

namespace cm {

// Columns of the per-kind figures: kinds that share a column share the figure.
inline constexpr int kWideColumn = 0;   // EAN-13, UPC-A
inline constexpr int kEan8Column = 1;   // EAN-8
inline constexpr int kUpcEColumn = 2;   // UPC-E
inline constexpr int kTallColumn = 0;   // centring height of EAN-13, UPC-A
inline constexpr int kShortColumn = 1;  // centring height of EAN-8, UPC-E

struct Magnification {
    std::string_view label;             // as the magnification list shows it
    float moduleWidth;                  // X, single precision
    int digitFontSize;                  // S, points
    int defaultBarHeight;               // H without an override
    std::array<int, 3> centringWidth;   // Wc by width column
    std::array<int, 2> centringHeight;  // Hc by height column
    float outerOffset;                  // k: modules from the bar bottom to the outer text row
    std::array<int, 3> nominalWidth;    // symbol and quiet zones, by width column
};

inline constexpr std::array<Magnification, kMagnificationCount> kMagnifications{{
    {"0.80", 26.4f, 9, 1828, {2600, 2000, 1200}, {2400, 2400}, 2.5f, {2983, 2138, 1769}},
    {"0.85", 28.1f, 9, 1942, {2800, 2100, 1300}, {2600, 2600}, 2.5f, {3170, 2272, 1879}},
    {"0.90", 29.7f, 11, 2057, {3000, 2200, 1400}, {2800, 2800}, 2.5f, {3356, 2406, 1990}},
    {"1.00", 33.0f, 12, 2285, {3200, 2400, 1600}, {3100, 3000}, 2.5f, {3729, 2673, 2211}},
    {"1.10", 36.3f, 13, 2514, {3500, 2700, 1800}, {3200, 3200}, 2.5f, {4101, 2940, 2432}},
    {"1.20", 39.6f, 14, 2742, {3800, 2900, 2000}, {3400, 3400}, 2.5f, {4475, 3208, 2653}},
    {"1.30", 42.9f, 15, 2971, {4200, 3100, 2200}, {3600, 3600}, 2.5f, {4848, 3475, 2874}},
    {"1.40", 46.2f, 16, 3199, {4500, 3300, 2400}, {3800, 3800}, 2.5f, {5221, 3742, 3095}},
    {"1.50", 49.5f, 17, 3428, {4800, 3500, 2600}, {4000, 4000}, 2.0f, {5594, 4010, 3317}},
    {"1.60", 52.8f, 18, 3656, {5000, 3700, 2800}, {4200, 4200}, 2.0f, {5966, 4277, 3538}},
    {"1.70", 56.1f, 19, 3885, {5300, 3900, 3000}, {4400, 4400}, 1.5f, {6339, 4544, 3759}},
    {"1.80", 59.4f, 20, 4113, {5500, 4100, 3200}, {4600, 4600}, 1.5f, {6712, 4811, 3980}},
    {"1.90", 62.7f, 21, 4342, {5700, 4300, 3400}, {4800, 4800}, 1.5f, {7085, 5079, 4201}},
    {"2.00", 66.0f, 22, 4570, {6000, 4500, 3600}, {5000, 5000}, 1.0f, {7458, 5346, 4422}},
}};

}  // namespace cm
