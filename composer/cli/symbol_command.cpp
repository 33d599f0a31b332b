/*
 * Implements the symbol command: it parses KIND and DIGITS with the output and panel options,
 * builds one style, composes it once and writes the picture to FILE. Every refusal is thrown and
 * turned into the exit status by runGuarded. Fonts are prepared before the style is built, because
 * the style's digit font is picked from the installed families.
 */
#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/cli/picture_file.h"
#include "composer/cli/symbol_composer.h"
#include "composer/cli/symbol_options.h"

namespace cm {

int runSymbolCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("symbol");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name, QStringLiteral("KIND DIGITS -o FILE [options]"),
            QStringLiteral("Writes one symbol picture as the main window's \"保存图片\" does.\n"
                           "KIND is EAN-13, EAN-8, UPC-A or UPC-E; DIGITS are typed without "
                           "the check digit. FILE ends in .bmp, .png or .pdf; without --dpi a "
                           "BMP holds the very bytes the main window saves."));
        line.addOption(outputOption(QStringLiteral("FILE")));
        addSymbolOptions(line);
        // The 2 is passed for the two positional arguments, KIND and DIGITS. A false result
        // returns kExitOk and writes nothing.
        if (!line.parse(arguments, context, 2)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        // The digits are read for the kind just parsed, so KIND has to be checked first.
        const QString digits = typedDigitsArgument(kind, line.positional().at(1));
        if (!line.isSet(QStringLiteral("output"))) {
            refuse(QStringLiteral("-o FILE is required"));
        }
        const QString path = line.value(QStringLiteral("output"));
        const PictureFormat format = pictureFormatOfPath(path);
        // This has to come before symbolStyleFromOptions, which reads QFontDatabase's families to
        // choose the digit font and to check --digit-font and --text-font.
        prepareFonts(context.runFolder);
        const SymbolStyle style = symbolStyleFromOptions(line, kind, digits);
        // An explicit --dpi takes precedence. Otherwise the print resolution kept in the settings
        // is used.
        SymbolComposer composer(dpiFromOptions(line).value_or(printDpiSetting(context.settings)));
        composer.compose(style);
        writePicture(path, format, composer);
        return kExitOk;
    });
}

}  // namespace cm
