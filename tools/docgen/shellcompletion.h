#pragma once

#include "tools/cli/clicommand.h"

#include <QString>

#include <vector>

// The shell completions of veltrano-cli, from its command table: the commands
// and subcommands, each command's options, and the values an option or an
// argument takes (its choices, files, folders or serial devices). The options
// of every command (--home, --help, --version) are offered everywhere.

// Installed as bash-completion/completions/veltrano-cli.
QString bashCompletionScript(const std::vector<CliCommand> &commands);
// Installed as zsh/vendor-completions/_veltrano-cli.
QString zshCompletionScript(const std::vector<CliCommand> &commands);
