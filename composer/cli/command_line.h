#pragma once
// One subcommand's options and arguments on QCommandLineParser, with its own usage line and
// refusals in place of Qt's exit-on-error handling.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "composer/cli/cli_command.h"

namespace cm {

class CommandLine {
public:
    // usage: the arguments after the command's name, as the help shows them.
    CommandLine(const QString& command, const QString& usage, const QString& description);

    void addOption(const QCommandLineOption& option) { parser_.addOption(option); }
    void addOptions(const QList<QCommandLineOption>& options) { parser_.addOptions(options); }

    // False once --help has been answered on the context's output. Refuses unknown options,
    // missing option values and a number of positional arguments other than expected.
    bool parse(const QStringList& arguments, CliContext& context, qsizetype positionalCount);

    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList values(const QString& name) const { return parser_.values(name); }
    QStringList positional() const { return parser_.positionalArguments(); }
    // Refuses when more than one of the named options is set.
    void refuseTogether(const QStringList& names) const;

private:
    QString command_;
    QString usage_;
    QCommandLineParser parser_;
};

// "-o FILE" / "--output FILE".
QCommandLineOption outputOption(const QString& valueName);

}  // namespace cm
