#include "tools/cli/commands.h"

const std::vector<CliCommand> &cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("text-command"),
         QStringLiteral("deliver a text command (ProgramShow, CurrenShow0, HistoryShow) to the "
                        "running editor"),
         runTextCommand},
        {QStringLiteral("model"),
         QStringLiteral("show model code, cross class, page size and picture of serial numbers"), runModel},
    };
    return commands;
}
