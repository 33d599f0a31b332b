/*
 * Prints the dark and light module pattern of one complete code. It runs inside runGuarded and
 * takes the kind and the code as positional arguments. kindArgument and completeCodeArgument
 * refuse bad input before encodeModules is called.
 */
#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

int runModulesCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("modules");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name, QStringLiteral("KIND CODE"),
            QStringLiteral("Prints the module string of a complete code: \"1\" for a dark "
                           "module, \"0\" for a light one, guards included, quiet zones left "
                           "out.\nKIND is EAN-13, EAN-8, UPC-A or UPC-E; CODE has its check "
                           "digit (UPC-E: seven digits, without the leading 0)."));
        // The 2 given to parse is the number of positional arguments read below with at(0) and
        // at(1).
        if (!line.parse(arguments, context, 2)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        const QString code = completeCodeArgument(kind, line.positional().at(1));
        // encodeModules works on std::string, so the checked code is converted there and back.
        context.out << QString::fromStdString(encodeModules(kind, code.toStdString())) << "\n";
        return kExitOk;
    });
}

}  // namespace cm
