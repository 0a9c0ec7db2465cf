#pragma once

#include "app/settings/homefolder.h"
#include "tools/cli/cliarguments.h"

#include <QStringList>
#include <QTextStream>

// Exit statuses of veltrano-cli.
enum CliStatus : int {
    CliOk = 0,
    CliFailed = 1, // the operation failed; the reason is on the error output
    CliUsage = 2,  // the command line was not understood
};

// What every command receives: the home folder (from --home, given before or
// after the command, else VELTRANO_HOME, else the folder of the program, else
// the user's data folder; checked to be a writable folder), the two output
// streams and the command's words.
struct CliContext {
    HomeFolder home;
    QTextStream &out;
    QTextStream &err;
    QString command; // "send clock"

    // "veltrano-cli send clock: ", the start of every line on the error output.
    QString errorPrefix() const;
    // Prints the reason once on the error output and returns CliFailed.
    int fail(const QString &reason);
    // Prints why the command line is not understood, and where the help is,
    // and returns CliUsage.
    int usage(const QString &reason);
};

// The two lines of a usage error: "veltrano-cli send clock: REASON" and
// "Try 'veltrano-cli send clock --help'.". An empty command is the program.
QString cliUsageText(const QString &command, const QString &reason);
