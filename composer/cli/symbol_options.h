#pragma once
// The composition panel's options on the command line: magnification, bar height, colour, digits,
// markers, fonts, the two texts and the picture resolution.

#include <optional>

#include "composer/cli/command_line.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

void addSymbolOptions(CommandLine& line);

// The style of the kind and typed digits with the options given, the rest as the panel starts.
// The check digit is completed from the digits.
SymbolStyle symbolStyleFromOptions(const CommandLine& line, BarcodeKind kind,
                                   const QString& digits);

// The picture resolution of --dpi; nullopt leaves it to the composer's setting.
std::optional<double> dpiFromOptions(const CommandLine& line);

}  // namespace cm
