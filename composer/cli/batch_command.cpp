/*
 * Implements the batch subcommand. It parses KIND, START and the options, composes a run with
 * generateRun, optionally shuffles it with a clock-seeded source, and writes it either to a code
 * list file or to standard output. Mode and separator names map to enum values through small name
 * tables, with up and space as the defaults. Bad arguments exit with code 2 through runGuarded and
 * a failed write with code 1, while a run cut short still exits 0 with a warning on stderr.
 */
#include <array>

#include "composer/batch/batch_run.h"
#include "composer/batch/code_list_file.h"
#include "composer/batch/random_source.h"
#include "composer/cli/cli_failure.h"
#include "composer/cli/code_arguments.h"
#include "composer/cli/command_line.h"
#include "composer/cli/composer_commands.h"

namespace cm {

namespace {

// A bound on the argument alone: every run stops at kLongestRun codes and then says so.
constexpr int kLargestCount = 1'000'000;

// A command-line name paired with the enum value it selects; the tables below are searched in
// order.
template <typename Value>
struct Choice {
    const char* name;
    Value value;
};

constexpr std::array<Choice<RunMode>, 3> kModes{{
    {"up", RunMode::Ascending},
    {"down", RunMode::Descending},
    {"copy", RunMode::Copy},
}};

constexpr std::array<Choice<Separator>, 2> kSeparators{{
    {"space", Separator::Blank},
    {"newline", Separator::LineBreak},
}};

// Returns the value whose name equals text exactly, so the match is case-sensitive. Otherwise it
// refuses and lists every name joined by |, for example "--mode takes up|down|copy, not sideways".
template <typename Value, std::size_t N>
Value choiceArgument(const std::array<Choice<Value>, N>& choices, const QString& text,
                     const QString& option) {
    QStringList names;
    for (const Choice<Value>& choice : choices) {
        if (text == QLatin1String(choice.name)) {
            return choice.value;
        }
        names.append(QLatin1String(choice.name));
    }
    refuse(
        QStringLiteral("--%1 takes %2, not %3").arg(option, names.join(QStringLiteral("|")), text));
}

// toInt reports non-numbers and overflow through ok, and the range check bounds the rest, so 0, -5
// and 1000001 are refused while 1000000 passes.
int countArgument(const QString& text) {
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 1 || count > kLargestCount) {
        refuse(QStringLiteral("--count takes a whole number from 1 to %1, not %2")
                   .arg(kLargestCount)
                   .arg(text));
    }
    return count;
}

}  // namespace

int runBatchCommand(const QStringList& arguments, CliContext& context) {
    const QString name = QStringLiteral("batch");
    return runGuarded(name, context, [&] {
        CommandLine line(
            name,
            QStringLiteral("KIND START --count N [--mode up|down|copy] [--shuffle] "
                           "[--separator space|newline] [-o FILE]"),
            QStringLiteral("Composes a run of codes as the batch tab's \"生成\" does and writes it "
                           "as a code list file, as \"保存为文本 \" does (to standard output "
                           "without -o).\nSTART holds the 12, 7, 11 or 6 start digits of KIND "
                           "without a check digit. A run that counts past its last trailing "
                           "digits stops early with a warning."));
        const QString countName = QStringLiteral("count");
        const QString modeName = QStringLiteral("mode");
        const QString shuffleName = QStringLiteral("shuffle");
        const QString separatorName = QStringLiteral("separator");
        line.addOptions({
            {countName, QStringLiteral("How many codes."), QStringLiteral("N")},
            {modeName, QStringLiteral("up (default), down or copy."), QStringLiteral("MODE")},
            {shuffleName, QStringLiteral("Shuffle the run as \"打乱顺序\" does.")},
            {separatorName, QStringLiteral("space (default) or newline (CR LF) between codes."),
             QStringLiteral("SEP")},
        });
        line.addOption(outputOption(QStringLiteral("FILE")));
        // Exactly two positionals are required; false means --help was printed, which counts as a
        // successful exit.
        if (!line.parse(arguments, context, 2)) {
            return kExitOk;
        }
        const BarcodeKind kind = kindArgument(line.positional().at(0));
        const QString start = typedDigitsArgument(kind, line.positional().at(1));
        // --count has no default, so leaving it out is a refusal rather than a fallback value.
        if (!line.isSet(countName)) {
            refuse(QStringLiteral("--count N is required"));
        }
        const int count = countArgument(line.value(countName));
        const RunMode mode = line.isSet(modeName)
                                 ? choiceArgument(kModes, line.value(modeName), modeName)
                                 : RunMode::Ascending;
        const Separator separator =
            line.isSet(separatorName)
                ? choiceArgument(kSeparators, line.value(separatorName), separatorName)
                : Separator::Blank;

        // The run may hold fewer than count codes; cutShort records that.
        BatchRun run = generateRun(kind, start, count, mode);
        if (line.isSet(shuffleName)) {
            // Seeded for each invocation, so two shuffled runs with the same arguments generally
            // differ.
            ClockSeededRandom random;
            shuffleRun(run.codes, random);
        }
        if (line.isSet(QStringLiteral("output"))) {
            const QString path = line.value(QStringLiteral("output"));
            // On false the target is left as it was, so this exits 1 without a half-written file.
            if (!writeCodeListFile(path, run.codes, separator)) {
                fail(QStringLiteral("cannot write %1").arg(path));
            }
        } else {
            // Digits, blanks and CR LF: the same bytes in every code page.
            context.out << QString::fromLatin1(joinCodeList(run.codes, separator));
        }
        // The warning goes to stderr after the codes, so the file or stdout stays a plain code
        // list; the number it prints is how many codes were actually produced.
        if (run.cutShort) {
            context.err << "codemaker-cli batch: 根据编码规则只能生成" << run.codes.size()
                        << "个条码，请核对！\n";
        }
        return kExitOk;
    });
}

}  // namespace cm
