#pragma once

#include "app/settings/result.h"
#include "tools/cli/cliarguments.h"
#include "tools/cli/clicommand.h"

#include <QString>
#include <QStringList>

#include <optional>

// veltrano-cli's command line, read against the command table in two steps:
// first the command (with its subcommands), --home and the options every
// command takes; then, once the home folder is known to be usable, the
// command's own options and arguments.

enum class CliRequest {
    Run,     // run `command` with `words`
    Help,    // print the help of `command` (of the program when null)
    Version, // print the version
    Usage,   // the command line is not understood: `error` says why
};

struct CliCommandLine {
    CliRequest request = CliRequest::Usage;
    const CliCommand *command = nullptr; // the deepest command named; null: none yet
    QString path;                        // its words: "send clock"
    std::optional<QString> home;         // --home DIR, given anywhere before "--"
    QStringList words;                   // what follows the command's name
    QString error;
};

CliCommandLine parseCliCommandLine(const std::vector<CliCommand> &commands, QStringList words);

// The command's own options and arguments, checked against its entry: no
// unknown option, a value for every option that takes one, every required
// option, and no argument for a command that takes none. Otherwise the
// reason, one line.
Result<CliArguments> parseCliArguments(const CliCommand &command, const QString &path,
                                       const QStringList &words);
