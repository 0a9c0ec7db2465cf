// veltrano-cli's man page, from its command table: the commands with their
// options come from the same entries as --help.

#include "tools/cli/clihelp.h"
#include "tools/cli/commands.h"
#include "tools/docgen/pages.h"

namespace {

// help is shown with its short form, "-h, --help"; every other option takes its term from
// cliOptionTerm.
std::vector<ManualBlock> optionItemsOf(const std::vector<CliOption> &options)
{
    std::vector<ManualBlock> items;
    for (const CliOption &option : options) {
        const QString term = option.name == QLatin1String("help") ? QStringLiteral("-h, --help") : cliOptionTerm(option);
        items.push_back(manualItem(term, cliOptionHelp(option)));
    }
    return items;
}

// A command that runs: its usage line, its description, its arguments and
// options.
ManualBlock commandItem(const CliCommand &command, const QString &path)
{
    // A command's arguments are listed before its options.
    std::vector<ManualBlock> items;
    for (const CliArgument &argument : command.arguments)
        items.push_back(manualItem(argument.name, cliArgumentHelp(argument)));
    for (ManualBlock &option : optionItemsOf(command.options))
        items.push_back(std::move(option));
    // The item's term is the usage line for the full path, for example "send brightness".
    return manualItem(cliSynopsis(command, path), command.description, std::move(items));
}

ManualSection commandsSection()
{
    ManualSection section{"COMMANDS", {}};
    for (const CliCommand &command : cliCommands()) {
        // Every top-level command gets a heading. A command without subcommands becomes one item.
        section.blocks.push_back(manualHeading(command.name));
        if (command.subcommands.empty()) {
            section.blocks.push_back(commandItem(command, command.name));
            continue;
        }
        // A command with subcommands gets its description as a paragraph, then one item per
        // subcommand, whose path is "command subcommand". Only this one level of subcommands is
        // written.
        section.blocks.push_back(manualParagraph(command.description));
        for (const CliCommand &subcommand : command.subcommands)
            section.blocks.push_back(commandItem(subcommand, command.name + QLatin1Char(' ') + subcommand.name));
    }
    return section;
}

ManualSection examplesSection()
{
    // Fixed example text; unlike the commands section, it is not built from the command table.
    return {"EXAMPLES",
            {manualExample("Which home folder is in use, and which device a send would use:",
                           {"veltrano-cli home", "veltrano-cli ports"}),
             manualExample("Ask the running editor to show its send history:", {"veltrano-cli text-command HistoryShow"}),
             manualExample("Render a text item as the editor does, one picture per cross model:",
                           {"veltrano-cli render-text --text \"Pharmacie de garde\" --out Texte.0_1.bmp"}),
             manualExample("Print the bytes of a program file's full send, nothing sent:",
                           {"veltrano-cli frames program Data1/HD/demo.db --serial LD010-0006 --at 2026-03-01T07:05:09"}),
             manualExample("Send the clock to a cross, then a whole program to two crosses:",
                           {"veltrano-cli send clock --serial LD010-0006 --port /dev/ttyUSB0",
                            "veltrano-cli send program Data1/HD/demo.db --port /dev/ttyUSB0 --serial LD010-0006 "
                            "--serial LD010-0007"}),
             manualExample("See what an upgrade package would send, then load it:",
                           {"veltrano-cli upgrade inspect Spring2026.cross --serial LD010-0006 --current \"6.2.10 190414\"",
                            "veltrano-cli upgrade load Spring2026.cross --port /dev/ttyUSB0 --serial LD010-0006"}),
             manualExample("The send history, and the values of its record 12:",
                           {"veltrano-cli history list", "veltrano-cli history show 12"}),
             manualExample("What the French language file lacks:", {"veltrano-cli translations check FRANCAIS"})}};
}

} // namespace

ManualPage cliManualPage(const QString &version, const QString &date)
{
    // Name, summary, version, date, then the synopsis lines, then the sections in page order.
    // OPTIONS holds the common options and uses the same item form as the commands.
    return {
        "veltrano-cli", "the Veltrano editor's operations on the command line", version, date,
        {"veltrano-cli [--home DIR] COMMAND [OPTION]... [ARGUMENT]...", "veltrano-cli COMMAND --help",
         "veltrano-cli --help | --version"},
        {{"DESCRIPTION",
          {manualParagraph("veltrano-cli offers the operations of the Veltrano editor, veltrano(1), on the command "
                           "line: the frames a setting or a program sends, the sends themselves to LED pharmacy "
                           "crosses over a serial port, program files, text pictures, the preview, firmware "
                           "upgrades, the language files and the send history. It works in the same home folder "
                           "as the editor, and every send it makes is recorded in the same send history first."),
           manualParagraph("Its output is made to be read by programs: one record per line, fields separated by "
                           "spaces or tabs as each command says. Times are given as YYYY-MM-DDTHH:MM[:SS], local "
                           "time.")}},
         {"OPTIONS", optionItemsOf(cliCommonOptions())},
         commandsSection(),
         {"EXIT STATUS",
          {manualItem("0", "success"),
           manualItem("1", "the operation failed; the reason is printed once on the error output. A home folder "
                           "that is missing, is not a folder or is not writable, and a failed write on the standard "
                           "output, are failures too."),
           manualItem("2", "the command line was not understood: one line says why, and where the command's help "
                           "is")}},
         environmentSection(),
         filesSection(),
         examplesSection(),
         seeAlsoSection("veltrano-cli")},
    };
}
