/*
 * Looks up a command's subcommands and options by exact name, returning a pointer into the
 * command's own vector, or null when none matches. Also holds the options every command accepts.
 */
#include "tools/cli/clicommand.h"

const CliCommand *CliCommand::subcommand(const QString &word) const
{
    for (const CliCommand &candidate : subcommands) {
        if (candidate.name == word)
            return &candidate;
    }
    return nullptr;
}

const CliOption *CliCommand::option(const QString &optionName) const
{
    for (const CliOption &candidate : options) {
        if (candidate.name == optionName)
            return &candidate;
    }
    return nullptr;
}

const std::vector<CliOption> &cliCommonOptions()
{
    // Built on the first call; the returned reference stays valid for the rest of the program.
    // help and version have no value name, so they take no value.
    static const std::vector<CliOption> options = {
        {"home", "DIR",
         "the home folder, before or after the command; without it: $VELTRANO_HOME, else the folder of the "
         "program when it holds a vividivu.ini or is a writable folder outside an installation, else the "
         "user's data folder (~/.local/share/veltrano), made from the installed default content. A home "
         "folder that is missing, is not a folder or is not writable is an error",
         CliOccurs::Optional, {}, CliCompletion::Folder},
        {"help", "", "print the help (of the command, after one) and exit"},
        {"version", "", "print the version and exit"},
    };
    return options;
}
