#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a command of veltrano-cli is, as data: its name, its help, its options
// and arguments, its subcommands, and the function that runs it. The command
// table (commandtable.cpp) holds one entry per command; the parser
// (cliparser.h), the help (clihelp.h), the man page and the bash completion
// (tools/docgen) are all made from it, so they cannot disagree.

struct CliContext;
class CliArguments;

using CliRunFunction = int (*)(CliContext &context, const CliArguments &arguments);

// How often an option may be given.
enum class CliOccurs {
    Optional,   // at most once (given twice, the last one counts)
    Required,   // exactly once; its absence is a usage error
    Repeatable, // any number of times
    AtLeastOnce // one or more times
};

// What the shell offers to complete a value or an argument with.
enum class CliCompletion {
    Choices, // the listed choices, or nothing when there are none
    File,
    Folder,
    Device, // a serial device under /dev
};

struct CliOption {
    QString name;      // "serial" for --serial
    QString valueName; // "SN"; empty for an option that takes no value
    QString help;      // one phrase, starting in lower case
    CliOccurs occurs = CliOccurs::Optional;
    QStringList choices = {}; // the values it takes, when they are a short list
    CliCompletion completion = CliCompletion::Choices;
    QString defaultValue = {}; // the value when the option is not given

    bool takesValue() const { return !valueName.isEmpty(); }
    bool isRequired() const { return occurs == CliOccurs::Required || occurs == CliOccurs::AtLeastOnce; }
    bool isRepeatable() const { return occurs == CliOccurs::Repeatable || occurs == CliOccurs::AtLeastOnce; }
};

// A word of the command line that is not an option: "FILE", "[FILE]",
// "SERIAL..." (one or more), "[LANGUAGE...]" (any number).
struct CliArgument {
    QString name;
    QString help;
    QStringList choices = {};
    CliCompletion completion = CliCompletion::Choices;
};

struct CliCommand {
    QString name;        // "brightness"
    QString summary;     // one line, in the list of commands
    QString description; // the help's text: what the command does and prints
    std::vector<CliOption> options = {};
    std::vector<CliArgument> arguments = {};
    // A command with subcommands runs none itself: the word after it names
    // the subcommand ("send clock"); `subcommandWord` says what that word is.
    QString subcommandWord = {};
    std::vector<CliCommand> subcommands = {};
    CliRunFunction run = nullptr;

    const CliCommand *subcommand(const QString &word) const;
    const CliOption *option(const QString &optionName) const;
};

// The options every command takes, before or after its name.
const std::vector<CliOption> &cliCommonOptions();
