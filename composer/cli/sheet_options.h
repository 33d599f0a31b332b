#pragma once
// The label print window's "打印设置" tab and decoration options on the command line.

#include "composer/cli/command_line.h"
#include "composer/printing/label_drawing.h"
#include "composer/printing/sheet_layout.h"

namespace cm {

void addSheetOptions(CommandLine& line);

// Paper, orientation, gaps, margins, start position, order, mirror and decorations; the label
// size and count are left to the caller.
SheetLayout sheetLayoutFromOptions(const CommandLine& line);
Decorations decorationsFromOptions(const CommandLine& line);
// --count, or nullopt when it is not given.
std::optional<int> labelCountFromOptions(const CommandLine& line);

}  // namespace cm
