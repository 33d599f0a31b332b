#pragma once
// A sheet of exactly ten slots: 5 x 2 labels of 20 x 50 mm on 100 x 100 mm, no margins or gaps.

#include "composer/printing/sheet_layout.h"

namespace cm {

inline SheetLayout tenSlotLayout(int count, int start) {
    SheetLayout layout;
    layout.paperKind = kCustomPaper;
    layout.paperWidthTenths = 1000;
    layout.paperHeightTenths = 1000;
    layout.horizontalGap = layout.verticalGap = layout.topMargin = layout.leftMargin = 0;
    layout.labelWidthMm = 20;
    layout.labelHeightMm = 50;
    layout.labelCount = count;
    layout.startPosition = start;
    return layout;
}

}  // namespace cm
