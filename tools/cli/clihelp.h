#pragma once

#include "tools/cli/clicommand.h"

#include <QString>

#include <vector>

// The help texts of veltrano-cli, made from the command table; the man page
// (tools/docgen) uses the same pieces.

// veltrano-cli --help: the usage, the commands and the options of every command.
QString cliProgramHelp(const std::vector<CliCommand> &commands);
// veltrano-cli PATH --help.
QString cliCommandHelp(const CliCommand &command, const QString &path);

// "veltrano-cli send brightness --serial SN --program KIND --level LEVEL
// [OPTION]...": the required options, then the others as [OPTION]..., then
// the arguments. A command with subcommands: "veltrano-cli send KIND ...".
QString cliSynopsis(const CliCommand &command, const QString &path);
// "--serial SN"
QString cliOptionTerm(const CliOption &option);
// The option's help with what the table knows besides: its choices, its
// default and whether it may be repeated.
QString cliOptionHelp(const CliOption &option);
// "FILE: the program file" etc. come as they stand; the choices are added.
QString cliArgumentHelp(const CliArgument &argument);

// `text` wrapped to lines of at most `width` characters, every line but the
// first indented by `indent` spaces.
QString wrappedText(const QString &text, int width, int indent);
