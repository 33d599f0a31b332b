/*
 * Turns a SheetLayout's paper, margins, gaps and label size into a grid and a page count, then
 * walks the grid's slots to place each label. computeCapacity must run before placeSlots, which
 * reads columns, rows, pages, skippedSheets and pageCount. All lengths become units as mm times
 * 100.
 */
#include "composer/printing/sheet_layout.h"

#include <algorithm>

namespace cm {

namespace {

// Bounds a sheet's slot count well inside int for sizes no edit field can produce.
constexpr double kMaxAcross = 30000;

// Labels that fit across one extent, all in units; none when the label has no size.
int fitCount(double extent, double margin, double label, double gap) {
    // One margin on each side and n labels with n-1 gaps between them, so n = (extent - 2*margin +
    // gap) / step. For example, a 210 mm sheet with 5 mm margins, 50 mm labels and 2 mm gaps gives
    // (21000 - 1000 + 200) / 5200 = 3.88, which is 3 columns.
    const double step = label + gap;
    // The negated test also turns a NaN step into no labels.
    if (!(step > 0)) {
        return 0;
    }
    const double count = (extent - 2 * margin + gap) / step;
    return count >= 1 ? static_cast<int>(std::min(count, kMaxAcross)) : 0;
}

}  // namespace

double SheetLayout::sheetWidthMm() const {
    return (landscape ? paperHeightTenths : paperWidthTenths) / 10.0;
}

double SheetLayout::sheetHeightMm() const {
    return (landscape ? paperWidthTenths : paperHeightTenths) / 10.0;
}

int computeCapacity(SheetLayout& layout) {
    if (layout.labelCount < 1) {
        layout.pageCount = -1;
        return layout.pageCount;
    }
    layout.columns =
        fitCount(layout.sheetWidthMm() * 100, double(layout.leftMargin) * 100,
                 double(layout.labelWidthMm) * 100, double(layout.horizontalGap) * 100);
    layout.rows = fitCount(layout.sheetHeightMm() * 100, double(layout.topMargin) * 100,
                           double(layout.labelHeightMm) * 100, double(layout.verticalGap) * 100);
    if (layout.columns == 0 || layout.rows == 0) {
        layout.pages = 0;
        layout.skippedSheets = 0;
        layout.pageCount = 0;
        return 0;
    }
    // Slots are numbered from 1 across sheets, and the start position skips whole sheets that hold
    // no label. For example, 12 slots per sheet, start 15 and 20 labels give lastSlot 34, 3
    // sheets, 14/12 = 1 skipped sheet and 2 pages.
    const long long perSheet = layout.slotsPerSheet();
    const long long lastSlot = static_cast<long long>(layout.labelCount) + layout.firstSlot() - 1;
    const long long sheets =
        std::max(1LL, lastSlot / perSheet + (lastSlot % perSheet != 0 ? 1 : 0));
    layout.skippedSheets = static_cast<int>((layout.firstSlot() - 1) / perSheet);
    layout.pages = static_cast<int>(sheets - layout.skippedSheets);
    layout.pageCount = layout.pages;
    return layout.pageCount;
}

void placeSlots(const SheetLayout& layout, int firstPage, int lastPage,
                const std::function<void(const SlotPlacement&)>& action) {
    const int perSheet = layout.slotsPerSheet();
    if (layout.pageCount < 1 || perSheet < 1) {
        return;
    }
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, layout.pages);
    const int start = layout.firstSlot();
    const long long lastSlot = static_cast<long long>(start) + layout.labelCount - 1;
    const double pw = layout.sheetWidthMm() * 100;
    const double lw = layout.labelWidthMm;
    const double lh = layout.labelHeightMm;
    const double hGap = layout.horizontalGap;
    const double vGap = layout.verticalGap;
    const double left = double(layout.leftMargin) * 100;
    const double top = double(layout.topMargin) * 100;
    for (int page = firstPage; page <= lastPage; ++page) {
        const long long sheet = layout.skippedSheets + page;
        // The sheet number includes the skipped sheets. A page's walk starts at the later of its
        // first slot and the start position, and stops at the last label, which leaves the
        // trailing slots of a partial sheet empty.
        for (long long slot = std::max<long long>((sheet - 1) * perSheet + 1, start);
             slot <= sheet * perSheet && slot <= lastSlot; ++slot) {
            const int index = static_cast<int>((slot - 1) % perSheet);
            SlotPlacement place;
            place.page = page;
            place.ordinal = static_cast<int>(slot - start + 1);
            // Vertical order fills down each column first; horizontal order fills across each row
            // first.
            place.row = layout.verticalOrder ? index % layout.rows : index / layout.columns;
            place.column = layout.verticalOrder ? index / layout.rows : index % layout.columns;
            place.y = static_cast<float>(top + place.row * (lh + vGap) * 100);
            // Mirroring measures the left margin from the sheet's right edge, so column 0 lies
            // rightmost.
            place.x = layout.mirror
                          ? static_cast<float>(pw - left - (lw + place.column * (lw + hGap)) * 100)
                          : static_cast<float>(left + place.column * (lw + hGap) * 100);
            action(place);
        }
    }
}

QString capacityStatus(const SheetLayout& layout) {
    if (layout.pageCount < 0) {
        return QStringLiteral("打印数量无效！");
    }
    if (layout.pageCount == 0) {
        return QStringLiteral("警告： 纸张尺寸小于标签尺寸！");
    }
    return QStringLiteral("当前设置可以打印 %1 页/每页 %2 个( %3 列× %4 行)")
        .arg(layout.pages)
        .arg(layout.slotsPerSheet())
        .arg(layout.columns)
        .arg(layout.rows);
}

}  // namespace cm
