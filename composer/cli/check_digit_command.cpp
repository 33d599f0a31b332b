/*
 * Implements check-digit: checks KIND and the typed digits with the shared argument helpers, then
 * prints the digit that checkDigit computes, followed by a newline.
 */
#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

int runCheckDigitCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("check-digit");
    return runGuarded(name, context, [&] {
        CommandLine line(name, QStringLiteral("KIND DIGITS"),
                         QStringLiteral("Prints the check digit that completes the digits.\n"
                                        "KIND is EAN-13, EAN-8, UPC-A or UPC-E; DIGITS are the "
                                        "12, 7, 11 or 6 digits typed without it."));
        if (!line.parse(arguments, context, 2)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        const QString digits = typedDigitsArgument(kind, line.positional().at(1));
        // typedDigitsArgument has already refused anything but the kind's exact count of digits,
        // so checkDigit only ever sees well-formed input.
        context.out << checkDigit(kind, digits.toStdString()) << "\n";
        return kExitOk;
    });
}

}  // namespace cm
