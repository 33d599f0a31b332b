#pragma once
// How labels of the job's size lie on a sheet: capacity, pages and the walk over the slots.

#include <QString>
#include <array>
#include <functional>
#include <string_view>

namespace cm {

struct PaperKind {
    std::string_view name;
    std::string_view width;  // mm as the size fields show it; empty for the custom entry
    std::string_view height;
};

inline constexpr int kCustomPaper = 9;
inline constexpr int kDefaultPaper = 4;
inline constexpr std::array<PaperKind, 10> kPaperKinds{{
    {"Letter", "215.90", "279.40"},
    {"Tobloid", "279.40", "431.80"},
    {"legal", "215.90", "355.60"},
    {"A3", "297.00", "420.00"},
    {"A4", "210.00", "297.00"},
    {"A5", "148.00", "210.00"},
    {"B4(JIS)", "257.00", "364.00"},
    {"B5(JIS)", "182.00", "257.00"},
    {"Japanese Postcard", "100.00", "148.00"},
    {"自定义", "", ""},
}};

struct SheetLayout {
    // Settings, lengths in mm unless marked.
    int paperKind = kDefaultPaper;
    float paperWidthTenths = 2100;  // the form in which the printer receives the paper
    float paperHeightTenths = 2970;
    bool landscape = false;
    float horizontalGap = 2;
    float verticalGap = 2;
    float topMargin = 4;
    float leftMargin = 5;
    int startPosition = 1;
    bool verticalOrder = false;
    bool mirror = false;
    int labelCount = 1;
    bool border = false;
    bool cropLines = false;
    bool cropPoints = false;
    // Label size from the job, mm.
    float labelWidthMm = 0;
    float labelHeightMm = 0;

    // Computed by computeCapacity.
    int columns = 0;
    int rows = 0;
    int pages = 0;
    int skippedSheets = 0;
    int pageCount = 0;  // pages; 0 when no label fits; -1 when the label count is invalid

    int slotsPerSheet() const { return columns * rows; }
    // A start position below 1 counts as 1, so no label is silently lost.
    int firstSlot() const { return startPosition < 1 ? 1 : startPosition; }
    // The sheet as it lies in the printer, in mm: swapped when landscape.
    double sheetWidthMm() const;
    double sheetHeightMm() const;
};

// Columns, rows, pages and skipped sheets; returns and stores pageCount. An invalid count leaves
// the other computed values as they were.
int computeCapacity(SheetLayout& layout);

struct SlotPlacement {
    int page = 0;     // 1..pages
    int ordinal = 0;  // label ordinal from 1, running across pages
    int column = 0;   // from 0
    int row = 0;      // from 0
    float x = 0;      // label's top-left corner on the sheet, units
    float y = 0;
};

// Runs the action for every slot of pages first..last (1-based, clamped to the layout's pages)
// that holds a label, in slot order.
void placeSlots(const SheetLayout& layout, int firstPage, int lastPage,
                const std::function<void(const SlotPlacement&)>& action);

// The status bar's message for the last computeCapacity.
QString capacityStatus(const SheetLayout& layout);

}  // namespace cm
