#pragma once

#include "app/settings/homefolder.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <optional>

// Exit statuses of veltrano-cli.
enum CliStatus : int {
    CliOk = 0,
    CliFailed = 1, // the operation failed; the reason is on the error output
    CliUsage = 2,  // the command line was not understood
};

// What every command receives: the home folder (from --home, given before or
// after the command and checked to exist, else VELTRANO_HOME, else the folder
// of the program), the two output streams and the command's name.
struct CliContext {
    HomeFolder home;
    QTextStream &out;
    QTextStream &err;
    QString command; // "send"; a command may add its kind: "send clock"

    // "veltrano-cli send clock: ", the start of every line on the error output.
    QString errorPrefix() const;
    // Prints the reason once on the error output and returns CliFailed.
    int fail(const QString &reason);
    // Prints why the command line is not understood and returns CliUsage.
    int usage(const QString &reason);
};

// Parses a command's own arguments (without the command name), with --help
// added to the command's options. Returns the exit status when the command
// is done already: CliOk after printing the help, CliUsage after printing the
// reason a command line is not understood. nullopt means: go on.
//
// What every command gets from here: a help whose usage line names the
// command ("Usage: veltrano-cli send [options] KIND") and that lists no Qt
// options, and a --port that names no device refused (an empty name would
// have meant discovery).
std::optional<int> parseCommandArguments(QCommandLineParser &parser, const QString &command,
                                         const QStringList &arguments, CliContext &context);

// The help of a command's parser, its usage line naming the command.
QString commandHelpText(const QCommandLineParser &parser, const QString &command);
// Adds -h/--help to a parser: Qt's own help option would offer --help-all,
// which lists options of Qt that veltrano-cli does not take.
QCommandLineOption addCommandHelpOption(QCommandLineParser &parser);
