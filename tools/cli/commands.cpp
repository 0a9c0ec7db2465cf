#include "tools/cli/commands.h"

const std::vector<CliCommand> &cliCommands() {
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("text-command"),
         QStringLiteral("deliver a text command (ProgramShow, CurrenShow0, HistoryShow) to the "
                        "running editor"),
         runTextCommand},
        {QStringLiteral("face"),
         QStringLiteral("print a clock, date or temperature face on the cross"), runFace},
        {QStringLiteral("transition"),
         QStringLiteral("run transition steps on a face and print the band buffer"), runTransition},
    };
    return commands;
}
