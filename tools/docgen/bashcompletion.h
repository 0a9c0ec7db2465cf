#pragma once

#include "tools/cli/clicommand.h"

#include <QString>

#include <vector>

// The bash completion of veltrano-cli, from its command table: the commands
// and subcommands, each command's options, and the values an option or an
// argument takes (its choices, files, folders or serial devices). The options
// of every command (--home, --help, --version) are offered everywhere.
QString bashCompletionScript(const std::vector<CliCommand> &commands);
