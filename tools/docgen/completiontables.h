#pragma once

#include "tools/cli/clicommand.h"

#include <QString>

#include <vector>

// What the bash and the zsh completions of veltrano-cli share, as shell text
// both shells read: four lookup functions made from the command table
// (_veltrano_cli_subcommands, _options, _value and _arguments: given a
// command's words, "send brightness", or a command and an option, they print
// what it has and fail when it has none) and _veltrano_cli_walk, which reads
// the words typed before the current one and sets _veltrano_cli_path to the
// command they name and _veltrano_cli_descending to 1 while a subcommand may
// still follow. A value is described by its kind: "choice:WORDS", "file",
// "folder", "device" or "text".
QString completionTables(const std::vector<CliCommand> &commands);
