#pragma once
// The figures label drawing sizes a symbol by: per magnification and per code kind.

#include <array>

namespace cm {

// What a label sizes beyond the magnification table's module width and bar height.
struct LabelMagnification {
    int symbolHeight;   // bars plus digits, units
    int digitFontSize;  // points
};

// Index 1..14 of a barcode element is entry index - 1, as in kMagnifications.
inline constexpr std::array<LabelMagnification, 14> kLabelMagnifications{{
    {2074, 9},
    {2204, 9},
    {2334, 10},
    {2593, 11},
    {2852, 12},
    {3112, 13},
    {3371, 14},
    {3630, 15},
    {3890, 16},
    {4149, 17},
    {4408, 18},
    {4667, 19},
    {4927, 20},
    {5186, 21},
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
