#include "tools/cli/commands.h"

const std::vector<CliCommand> &cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("text-command"),
         QStringLiteral("deliver a text command (ProgramShow, CurrenShow0, HistoryShow) to the running editor"),
         runTextCommand},
        {QStringLiteral("hours"),
         QStringLiteral("print the hours text and the weekly hours, switch-off and switch-on send fields"),
         runHours},
        {QStringLiteral("special"),
         QStringLiteral("print the special hours text and the special periods send field"), runSpecial},
        {QStringLiteral("brightness"),
         QStringLiteral("--program normal|special: print the brightness index and send bytes"),
         runBrightness},
    };
    return commands;
}
