// The pages of the editor and of the virtual cross, from their option lists,
// and what the three pages share.

#include "app/commandline.h"
#include "tools/docgen/pages.h"
#include "tools/sim/simoptions.h"

// Builds one Item per Qt option, in the list's order. The bold term is every name of the option
// plus its value name, and the text is its description. Each page's OPTIONS section comes from
// here.
std::vector<ManualBlock> optionItems(const QList<QCommandLineOption> &options)
{
    std::vector<ManualBlock> items;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // The value name is appended once, after all the names. An option "home" with value name
        // DIR gives "--home DIR"; an option without a value name gets nothing appended.
        const QString value = option.valueName().isEmpty() ? QString() : QLatin1Char(' ') + option.valueName();
        items.push_back(manualItem(names.join(QStringLiteral(", ")) + value, option.description()));
    }
    return items;
}

// Returns fixed text as {title, blocks}: two items for the environment variables that decide which
// home folder is used.
ManualSection environmentSection()
{
    return {"ENVIRONMENT",
            {manualItem("VELTRANO_HOME", "The home folder, when no --home DIR is given. It must exist, be a folder "
                                         "and be writable."),
             manualItem("XDG_DATA_HOME", "Where the user's data folder is: $XDG_DATA_HOME/veltrano, or "
                                         "~/.local/share/veltrano when it is not set. An installed program that is "
                                         "given no other home folder makes it at its first start, from the "
                                         "installed default content, and copies into it at every start what it "
                                         "lacks of that content; files already there are never overwritten.")}};
}

// A fixed list: a lead-in paragraph, then one item per file or folder with its name as the bold
// term. writeBlock passes terms through literal, so any dash in a name prints as a minus.
ManualSection filesSection()
{
    return {"FILES",
            {manualParagraph("The home folder holds everything the programs read or write by name:"),
             manualItem("vividivu.ini", "the settings: serial port, language, opening hours, brightness, "
                                        "animation lists"),
             manualItem("language/", "one language file per language (ENGLISH.ini, FRANCAIS.ini, ...)"),
             manualItem("Data1/FP, Data1/GB, Data1/HD", "saved normal programs, per cross family"),
             manualItem("Data2/FP, Data2/GB, Data2/HD", "saved on-duty (special) programs, per cross family"),
             manualItem("history.db", "the send history: one record per send, with its crosses and the values "
                                      "sent"),
             manualItem("temp/", "the copies of the programs the send history refers to (temp/RECORD.db)"),
             manualItem("Regedit/", "the known crosses: one file per cross, named after its serial number "
                                    "(LD010-0006.ini)"),
             manualItem("video/", "the animation pictures"),
             manualItem("UpGrade/", "upgrade packages (*.cross) and the upgrader"),
             manualItem("FAQ/", "the FAQ documents and the port window's help pictures"),
             manualItem("aa.ttf", "the display font"),
             manualItem("/usr/share/veltrano", "the installed default content of a home folder"),
             manualItem("~/.local/share/veltrano", "the user's data folder, the home folder of an installed "
                                                   "program")}};
}

// Lists the other two of the three pages as name(1), joined by commas; for "veltrano-sim" it gives
// "veltrano(1), veltrano-cli(1)". A name outside the three leaves all three in the list.
ManualSection seeAlsoSection(const QString &self)
{
    QStringList pages;
    for (const QString &page : {QStringLiteral("veltrano"), QStringLiteral("veltrano-cli"), QStringLiteral("veltrano-sim")}) {
        if (page != self)
            pages << page + QStringLiteral("(1)");
    }
    return {"SEE ALSO", {manualParagraph(pages.join(QStringLiteral(", ")))}};
}

// Builds the editor's page from its own option table plus fixed prose. The version and date only
// fill the .TH header that roffText writes.
ManualPage editorManualPage(const QString &version, const QString &date)
{
    // Taken from the editor's option table, so the page lists exactly the options that table
    // defines.
    QList<QCommandLineOption> options = commandLineOptions();
    // Help and version are appended so that OPTIONS shows them too. -h and --help share one item
    // because they are one option.
    options << QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print the help and exit."))
            << QCommandLineOption(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    // The fields follow ManualPage order: name, summary, version, date, synopsis lines, sections.
    // roffText sets the first word of each synopsis line in bold, so that word must be the
    // program. The sections print in the order written here. DESCRIPTION opens with the program's
    // own commandLineDescription text, so the page and the program's help describe the program the
    // same way.
    return {
        "veltrano", "editor and controller for LED pharmacy crosses", version, date,
        {"veltrano [--home DIR] [--no-splash] [--port DEV [--simulated-cross]] [ARGUMENT]",
         "veltrano --help | --version"},
        {{"DESCRIPTION",
          {manualParagraph(commandLineDescription()),
           manualParagraph("The pharmacist composes a program of display items (animations, the time, the date, "
                           "the temperature, free texts), watches it play on a drawn 48 x 48 LED cross, and sends "
                           "it through a USB radio transmitter to one or several crosses, together with the clock, "
                           "the brightness, the weekly opening hours and the daily switch-off time."),
           manualParagraph("One editor runs per user: a second start without an argument brings the running "
                           "editor to the front and ends. SIGTERM and SIGINT close the editor as its close box "
                           "does.")}},
         {"OPTIONS", optionItems(options)},
         {"ARGUMENTS", {manualItem("HistoryShow", "opens the send history shortly after start")}},
         {"EXIT STATUS",
          {manualItem("0", "the editor was closed"), manualItem("1", "the home folder cannot be made"),
           manualItem("2", "the command line was not understood")}},
         environmentSection(),
         filesSection(),
         {"EXAMPLES",
          {manualExample("Start on a virtual cross (see veltrano-sim(1)):",
                         {"veltrano --port /dev/pts/3 --simulated-cross"}),
           manualExample("Start with another home folder and open the send history:",
                         {"veltrano --home ~/veltrano-test HistoryShow"})}},
         seeAlsoSection("veltrano")},
    };
}

// Same pattern as the editor's page, built from the simulator's option table and its own prose.
ManualPage simManualPage(const QString &version, const QString &date)
{
    QList<QCommandLineOption> options = simCommandLineOptions();
    // The same help and version options are appended as on the editor's page, so both pages list
    // them.
    options << QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print the help and exit."))
            << QCommandLineOption(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    // This page has no ENVIRONMENT or FILES section. Its first example uses the device path the
    // simulator prints, written as /dev/pts/N, for the cli's --port.
    return {
        "veltrano-sim", "a virtual LED pharmacy cross on a pseudo-terminal", version, date,
        {"veltrano-sim (--serial SN... | --any) [OPTION]...", "veltrano-sim --help | --version"},
        {{"DESCRIPTION",
          {manualParagraph(simDescription()),
           manualParagraph("It answers every frame addressed to the crosses it plays as a cross would, and ignores "
                           "the others. The faults can be combined. SIGINT and SIGTERM end it cleanly.")}},
         {"OPTIONS", optionItems(options)},
         {"EXIT STATUS",
          {manualItem("0", "ended by a signal or after the idle time"),
           manualItem("1", "the pseudo-terminal could not be made or a file could not be written"),
           manualItem("2", "the command line was not understood")}},
         {"EXAMPLES",
          {manualExample("Play two crosses, and send the clock to one of them (the simulator prints its device, "
                         "port /dev/pts/N):",
                         {"veltrano-sim --serial LD010-0006 --serial LD010-0007 --state /tmp/cross.json &",
                          "veltrano-cli send clock --serial LD010-0006 --port /dev/pts/3"}),
           manualExample("A cross that misses its first two answers and pulls its adapter out after ten frames:",
                         {"veltrano-sim --serial LD010-0006 --drop-ack 2 --unplug-after 10"})}},
         seeAlsoSection("veltrano-sim")},
    };
}
