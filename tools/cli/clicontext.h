#pragma once

#include "app/settings/homefolder.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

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

// Parses a command's own arguments (without the command name). On a usage
// error it prints the message and the command's help and returns false.
bool parseCommandArguments(QCommandLineParser &parser, const QString &command, const QStringList &arguments,
                           CliContext &context);
