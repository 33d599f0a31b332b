/*
 * Implements the symbols command, which writes one picture per code of a list into a folder.
 * runSymbolsCommand checks the kind, reads and completes the code list, builds one shared style
 * from the options, and creates the folder. writePictures then deals the codes out to threads
 * through an atomic counter; each thread has its own SymbolComposer and its own copy of the style.
 * A CliFailure in any thread is kept once under a mutex and rethrown after every thread has
 * joined.
 */
#include <QDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"
#include "composer/cli/picture_file.h"
#include "composer/cli/symbol_composer.h"
#include "composer/cli/symbol_options.h"

namespace cm {

namespace {

// Pictures are independent of each other: every core draws and writes its share, each with a
// composer of its own. The first failure stops the others and is the one reported.
void writePictures(const QStringList& codes, const SymbolStyle& style, double printDpi,
                   const QDir& folder, PictureFormat format) {
    // There is at least one worker and never more workers than codes: 8 cores and 3 codes give 3
    // workers, 8 cores and 100 codes give 8.
    const auto workers = static_cast<std::size_t>(
        std::clamp<qsizetype>(QThread::idealThreadCount(), 1, codes.size()));
    // All composers are built on the calling thread before any worker starts, and no composer is
    // shared between workers.
    std::vector<std::unique_ptr<SymbolComposer>> composers;
    for (std::size_t i = 0; i < workers; ++i) {
        composers.push_back(std::make_unique<SymbolComposer>(printDpi));
    }
    const QString extension = QLatin1Char('.') + pictureExtension(format);
    std::atomic<qsizetype> next{0};
    std::mutex failureLock;
    std::optional<CliFailure> failure;
    auto work = [&](SymbolComposer& composer) {
        // Each worker copies the style, so setting the digits for one code never touches another
        // worker's style.
        SymbolStyle own = style;
        // next++ is atomic, so each index goes to exactly one worker. A worker stops once its
        // fetched index passes the last code.
        for (qsizetype i = next++; i < codes.size(); i = next++) {
            const QString& code = codes.at(i);
            // The code is its digits and its check digit, as the panel shows them.
            own.digits = code.chopped(1);
            own.checkDigit = code.right(1);
            try {
                composer.compose(own);
                writePicture(folder.filePath(code + extension), format, composer);
            } catch (const CliFailure& failed) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = failed;
                // Moving the counter to the end makes every worker's next fetch fall past the
                // list, so each stops after the picture it is working on.
                next = codes.size();
            }
        }
    };
    std::vector<std::thread> threads;
    // The loop starts at 1 because the calling thread runs composer 0 itself instead of waiting
    // idle.
    for (std::size_t i = 1; i < workers; ++i) {
        threads.emplace_back(work, std::ref(*composers[i]));
    }
    work(*composers.front());
    for (std::thread& thread : threads) thread.join();
    // Only the first failure is rethrown. Pictures written before it stay in the folder.
    if (failure) throw *failure;
}

}  // namespace

int runSymbolsCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("symbols");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name, QStringLiteral("KIND --codes FILE -o DIR [options]"),
            QStringLiteral(
                "Writes one symbol picture per complete code of a code list file, "
                "named CODE.bmp (or .png, .pdf with --format), into DIR.\nThe file "
                "is read as the batch tab reads it: codes separated by blanks, or by "
                "line breaks (CR LF, LF or CR) when it holds no blank. Every code must be a "
                "standard code of KIND; nothing is written otherwise."));
        const QString codesName = QStringLiteral("codes");
        const QString formatName = QStringLiteral("format");
        line.addOptions({
            {codesName, QStringLiteral("The code list file."), QStringLiteral("FILE")},
            {formatName, QStringLiteral("bmp (default), png or pdf."), QStringLiteral("FORMAT")},
        });
        line.addOption(outputOption(QStringLiteral("DIR")));
        addSymbolOptions(line);
        // The 1 stands for the single positional argument, KIND.
        if (!line.parse(arguments, context, 1)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        if (!line.isSet(codesName) || !line.isSet(QStringLiteral("output"))) {
            refuse(QStringLiteral("--codes FILE and -o DIR are required"));
        }
        // The codes are read and completed before the folder is made or any picture is drawn.
        const QStringList codes =
            completeCodesArgument(kind, codeListArgument(line.value(codesName)));
        const PictureFormat format = line.isSet(formatName)
                                         ? pictureFormatArgument(line.value(formatName))
                                         : PictureFormat::Bmp;
        prepareFonts(context.runFolder);
        // Building the style here checks every option once, before any thread starts. The digits
        // taken from the first code are only a start; each worker overwrites the digits and the
        // check digit for every code.
        const SymbolStyle style = symbolStyleFromOptions(line, kind, codes.front().chopped(1));
        const double printDpi = dpiFromOptions(line).value_or(printDpiSetting(context.settings));

        const QDir folder(line.value(QStringLiteral("output")));
        // mkpath of "." creates the folder and any missing parents, and it also succeeds when the
        // folder already exists.
        if (!folder.mkpath(QStringLiteral("."))) {
            fail(QStringLiteral("cannot make the folder %1").arg(folder.path()));
        }
        writePictures(codes, style, printDpi, folder, format);
        return kExitOk;
    });
}

}  // namespace cm
