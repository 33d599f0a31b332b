/*
 * Wraps QCommandLineParser for one subcommand. parse puts a program name in front of the
 * arguments, turns Qt parse errors and a wrong count of positionals into refusals, and answers
 * --help itself with a usage line that names the command. Single-dash words are parsed as long
 * options.
 */
#include "composer/cli/command_line.h"

#include "composer/cli/cli_failure.h"

namespace cm {

CommandLine::CommandLine(const QString& command, const QString& usage, const QString& description)
    : command_(command), usage_(usage) {
    parser_.setApplicationDescription(description);
    parser_.addHelpOption();
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

bool CommandLine::parse(const QStringList& arguments, CliContext& context,
                        qsizetype positionalCount) {
    // QCommandLineParser treats the first element as the program name, so one is added in front of
    // the subcommand's arguments.
    if (!parser_.parse(QStringList{QStringLiteral("codemaker-cli")} + arguments)) {
        refuse(parser_.errorText());
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        // Qt's own usage line names the program path only; ours names the command too.
        QString help = parser_.helpText();
        // Drops the first line of Qt's help, its usage line, and keeps the rest of Qt's text.
        help = help.mid(help.indexOf(QLatin1Char('\n')) + 1);
        context.out << "usage: codemaker-cli " << command_ << " " << usage_ << "\n" << help;
        return false;
    }
    const QStringList given = parser_.positionalArguments();
    if (given.size() != positionalCount) {
        refuse(QStringLiteral("expected %1 argument(s) but got %2; usage: codemaker-cli %3 %4")
                   .arg(positionalCount)
                   .arg(given.size())
                   .arg(command_, usage_));
    }
    return true;
}

void CommandLine::refuseTogether(const QStringList& names) const {
    QStringList set;
    for (const QString& name : names) {
        if (parser_.isSet(name)) {
            set.append(QStringLiteral("--") + name);
        }
    }
    // One of the named options alone is allowed; two or more are refused together by name, for
    // example "--code, --codes cannot be used together".
    if (set.size() > 1) {
        refuse(set.join(QStringLiteral(", ")) + QStringLiteral(" cannot be used together"));
    }
}

QCommandLineOption outputOption(const QString& valueName) {
    return {{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("Write to %1.").arg(valueName),
            valueName};
}

}  // namespace cm
