#include <QDir>

#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/cli/picture_file.h"
#include "composer/cli/symbol_composer.h"
#include "composer/cli/symbol_options.h"

namespace cm {

int runSymbolsCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("symbols");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name, QStringLiteral("KIND --codes FILE -o DIR [options]"),
            QStringLiteral("Writes one symbol picture per complete code of a code list file, "
                           "named CODE.bmp (or .png, .pdf with --format), into DIR.\nThe file "
                           "is read as the batch tab reads it: codes separated by blanks, or by "
                           "line breaks (CR LF) when it holds no blank. Every code must be a "
                           "standard code of KIND; nothing is written otherwise."));
        const QString codesName = QStringLiteral("codes");
        const QString formatName = QStringLiteral("format");
        line.addOptions({
            {codesName, QStringLiteral("The code list file."), QStringLiteral("FILE")},
            {formatName, QStringLiteral("bmp (default), png or pdf."), QStringLiteral("FORMAT")},
        });
        line.addOption(outputOption(QStringLiteral("DIR")));
        addSymbolOptions(line);
        if (!line.parse(arguments, context, 1)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        if (!line.isSet(codesName) || !line.isSet(QStringLiteral("output"))) {
            refuse(QStringLiteral("--codes FILE and -o DIR are required"));
        }
        const QStringList codes =
            completeCodesArgument(kind, codeListArgument(line.value(codesName)));
        const PictureFormat format = line.isSet(formatName)
                                         ? pictureFormatArgument(line.value(formatName))
                                         : PictureFormat::Bmp;
        prepareFonts(context.runFolder);
        SymbolStyle style = symbolStyleFromOptions(line, kind, codes.front().chopped(1));
        SymbolComposer composer(dpiFromOptions(line).value_or(printDpiSetting(context.settings)));

        const QDir folder(line.value(QStringLiteral("output")));
        if (!folder.mkpath(QStringLiteral("."))) {
            fail(QStringLiteral("cannot make the folder %1").arg(folder.path()));
        }
        const QString extension = QLatin1Char('.') + pictureExtension(format);
        for (const QString& code : codes) {
            // The code is its digits and its check digit, as the panel shows them.
            style.digits = code.chopped(1);
            style.checkDigit = code.right(1);
            composer.compose(style);
            writePicture(folder.filePath(code + extension), format, composer);
        }
        return kExitOk;
    });
}

}  // namespace cm
