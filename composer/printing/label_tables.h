#pragma once
// The figures label drawing sizes a symbol by: per magnification and per code kind.

#include <array>

namespace cm {

struct LabelMagnification {
    float moduleWidth;  // X, units
    int barHeight;      // normal bar height, units
    int symbolHeight;   // bars plus digits, units
    int digitFontSize;  // points
};

// Index 1..14 of a barcode element is entry index - 1.
inline constexpr std::array<LabelMagnification, 14> kLabelMagnifications{{
    {26.4f, 1828, 2074, 9},
    {28.1f, 1942, 2204, 9},
    {29.7f, 2057, 2334, 10},
    {33.0f, 2285, 2593, 11},
    {36.3f, 2514, 2852, 12},
    {39.6f, 2742, 3112, 13},
    {42.9f, 2971, 3371, 14},
    {46.2f, 3199, 3630, 15},
    {49.5f, 3428, 3890, 16},
    {52.8f, 3656, 4149, 17},
    {56.1f, 3885, 4408, 18},
    {59.4f, 4113, 4667, 19},
    {62.7f, 4342, 4927, 20},
    {66.0f, 4570, 5186, 21},
}};

struct ModuleRange {
    int first;
    int last;
};

// A run of human-readable digits: characters first..first+count-1 of the code (from 1), the
// first one startModule modules right of the box's left edge, or of the quiet zone's end.
struct DigitRun {
    int firstChar;
    int count;
    int startModule;
    bool afterQuietZone;
};

struct LabelKind {
    int quietZoneModules;  // left quiet zone Q = this times X, truncated
    int modules;
    std::array<ModuleRange, 3> guards;  // modules drawn at the extended height
    int guardCount;
    std::array<DigitRun, 3> digitRuns;
    int digitRunCount;
    // Smaller digits left and right of the symbol: the character of the code to write on the
    // left (0 for a literal "0"); none when false.
    bool outerDigits;
    int outerLeftChar;
    bool leftMarker;
    bool rightMarker;
};

inline constexpr std::array<LabelKind, 4> kLabelKinds{{
    // EAN-13: the leading digit sits at the box's left edge.
    {.quietZoneModules = 11,
     .modules = 95,
     .guards = {{{0, 2}, {45, 49}, {92, 94}}},
     .guardCount = 3,
     .digitRuns = {{{1, 1, 0, false}, {2, 6, 3, true}, {8, 6, 49, true}}},
     .digitRunCount = 3,
     .outerDigits = false,
     .outerLeftChar = 0,
     .leftMarker = false,
     .rightMarker = true},
    {.quietZoneModules = 7,
     .modules = 67,
     .guards = {{{0, 2}, {31, 35}, {64, 66}}},
     .guardCount = 3,
     .digitRuns = {{{1, 4, 3, true}, {5, 4, 35, true}, {}}},
     .digitRunCount = 2,
     .outerDigits = false,
     .outerLeftChar = 0,
     .leftMarker = true,
     .rightMarker = true},
    // UPC-A: the first and the check digit stand outside in the smaller size.
    {.quietZoneModules = 9,
     .modules = 95,
     .guards = {{{0, 9}, {45, 49}, {85, 94}}},
     .guardCount = 3,
     .digitRuns = {{{2, 5, 10, true}, {7, 5, 49, true}, {}}},
     .digitRunCount = 2,
     .outerDigits = true,
     .outerLeftChar = 1,
     .leftMarker = false,
     .rightMarker = false},
    // UPC-E: the number system "0" and the check digit stand outside.
    {.quietZoneModules = 9,
     .modules = 51,
     .guards = {{{0, 2}, {45, 50}, {}}},
     .guardCount = 2,
     .digitRuns = {{{1, 6, 3, true}, {}, {}}},
     .digitRunCount = 1,
     .outerDigits = true,
     .outerLeftChar = 0,
     .leftMarker = false,
     .rightMarker = false},
}};

}  // namespace cm
