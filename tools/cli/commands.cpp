/*
 * Builds a fixed table of commands, each given as a name, a one-line help text and the function
 * that runs it. The table is a function-local static, built on the first call, and every call
 * returns a reference to that same vector. A command word is tied to its run function only through
 * its entry here, so renaming an entry changes the word that reaches that function.
 */
#include "tools/cli/commands.h"

const std::vector<CliCommand> &cliCommands()
{
    // A function-local static is initialised exactly once, even when the first calls come from
    // several threads, and it lives until the program exits. The entries keep the order in which
    // they are written.
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("text-command"),
         QStringLiteral("deliver a text command (ProgramShow, CurrenShow0, HistoryShow) to the "
                        "running editor"),
         runTextCommand},
        {QStringLiteral("raise"), QStringLiteral("bring the running editor to the front"), runRaise},
        {QStringLiteral("model"),
         QStringLiteral("show model code, cross class, page size and picture of serial numbers"), runModel},
        {QStringLiteral("frame"),
         QStringLiteral("print a command or block frame as it goes on the wire (frame KIND --help)"),
         runFrame},
        {QStringLiteral("send"),
         QStringLiteral("send a setting to a cross over a serial port (send KIND --help)"), runSend},
        {QStringLiteral("version"), QStringLiteral("ask a cross for its firmware version"), runVersion},
        {QStringLiteral("ports"), QStringLiteral("list the serial ports and the one discovery chooses"),
         runPorts},
        {QStringLiteral("face"), QStringLiteral("print a clock, date or temperature face on the cross"),
         runFace},
        {QStringLiteral("transition"),
         QStringLiteral("run transition steps on a face and print the band buffer"), runTransition},
        {QStringLiteral("hours"),
         QStringLiteral("print the hours text and the weekly hours, switch-off and switch-on send fields"),
         runHours},
        {QStringLiteral("special"),
         QStringLiteral("print the special hours text and the special periods send field"), runSpecial},
        {QStringLiteral("brightness"),
         QStringLiteral("--program normal|special: print the brightness index and send bytes"),
         runBrightness},
        {QStringLiteral("render-text"),
         QStringLiteral("render a text item as one picture per cross model (render-text --help)"),
         runRenderText},
        {QStringLiteral("upgrade"),
         QStringLiteral("check|inspect|load: firmware versions, and upgrade packages onto crosses"),
         runUpgrade},
        {QStringLiteral("home"), QStringLiteral("print the home folder in use"), runHome},
        {QStringLiteral("program"),
         QStringLiteral("show, copy or write a demo of program files (program ACTION --help)"), runProgram},
        {QStringLiteral("play"),
         QStringLiteral(
             "play an item or an animation on a simulated clock and print the cross or its course"),
         runPlay},
        {QStringLiteral("animations"), QStringLiteral("list the animation catalogue for the chosen crosses"),
         runAnimations},
        {QStringLiteral("translations"),
         QStringLiteral("dump|check: the windows' texts as a language file, and what language files lack"),
         runTranslations},
    };
    // Returns a reference to the static, so callers share one table and never copy or rebuild it.
    return commands;
}
