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

// What every command receives: the home folder and the two output streams.
struct CliContext {
    HomeFolder home;
    QTextStream &out;
    QTextStream &err;
};

// Parses a command's own arguments (without the command name), with --help
// added to the command's options. Returns the exit status when the command
// is done already: CliOk after printing the help, CliUsage after printing the
// reason a command line is not understood. nullopt means: go on.
std::optional<int> parseCommandArguments(QCommandLineParser &parser, const QString &command,
                                         const QStringList &arguments, CliContext &context);
