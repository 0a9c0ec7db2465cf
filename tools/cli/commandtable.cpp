// The command table of veltrano-cli. Each entry is a command with its help,
// options, arguments and subcommands; the parser, --help, the usage errors,
// the man page and the bash completion are made from it. To add a command:
// an entry here (in the order the help lists them) and its run function in a
// cmd_NAME.cpp of its own (docs/architecture.md tells more).

#include "link/settingcommands.h"
#include "program/textpicturefiles.h"
#include "tools/cli/commands.h"
#include "tools/cli/settingkinds.h"
#include "tools/cli/settingoptions.h"

namespace {

// The value placeholder of every --at option, so each command that takes a clock shows the same
// time form in its help.
const QString kTimeValue = QStringLiteral("YYYY-MM-DDTHH:MM[:SS]");
// The faces offered both as the FACE argument of face and as the --face option of transition.
const QStringList kFaces = {QStringLiteral("time"), QStringLiteral("date"), QStringLiteral("temperature")};

// Options are braced as name, value placeholder, help and occurrence, followed where needed by a
// choice list, a completion kind and one more value. The help is left to the caller because the
// role of --serial differs per command.
CliOption serialOption(CliOccurs occurs, const QString &help)
{
    return {"serial", "SN", help, occurs};
}

CliOption crossSerial()
{
    // The single required --serial of the setting kinds and of version. runVersion checks the
    // serial's form with isSerialNumber at run time.
    return serialOption(CliOccurs::Required, "the cross's 10-character serial number, such as LD010-0006");
}

CliOption portOption(CliOccurs occurs, const QString &help)
{
    // The Device completion kind is set for --port, with an empty choice list in front of it.
    return {"port", "DEV", help, occurs, {}, CliCompletion::Device};
}

CliOption discoveredPort()
{
    // Optional here, unlike the required --port of the program send and of upgrade check and load.
    return portOption(CliOccurs::Optional, "the serial device (default: the transmitter discovery finds, else "
                                           "the stored port number)");
}

CliOption atOption(CliOccurs occurs, const QString &help)
{
    // Every --at shares kTimeValue as its placeholder; only the occurrence and the help change. It
    // is required for the frame clock and optional elsewhere.
    return {"at", kTimeValue, help, occurs};
}

CliOption languageOption(const QString &help)
{
    // Only the name, placeholder and help are given, so the occurrence and the later fields keep
    // CliOption's member defaults.
    return {"language", "NAME", help};
}

// The options of a face, shared by face and transition.
std::vector<CliOption> faceOptions()
{
    // --font is required and limited to three codes. The other three options have an empty value
    // placeholder and help texts that describe on/off choices. transition starts from this same
    // list, so a change here changes both face and transition.
    return {
        {"font", "CODE", "the face's font code", CliOccurs::Required, {"32", "48", "64"}},
        atOption(CliOccurs::Optional, "the clock (default: now)"),
        {"short-date", "", "the date as DD/MM"},
        {"invert", "", "invert the display"},
        {"cross-option", "", "light the arms' pattern"},
    };
}

// One kind of setting of frame and send: its name (from the kind's row,
// settingkinds.cpp), the cross's serial number, the kind's own options, and
// --port for a send.
CliCommand settingKind(SettingUse use, SettingKind kind, const QString &summary, std::vector<CliOption> options)
{
    // --serial is put first, so every kind lists it ahead of its own options. Only a send kind
    // gets --port, and it comes last.
    options.insert(options.begin(), crossSerial());
    if (use == SettingUse::Send)
        options.push_back(discoveredPort());
    // %1 receives the summary. For example, the frame form of the configuration kind gets "Print
    // the frame of the configuration, as it goes on the wire, in hexadecimal."
    const QString what = use == SettingUse::Frame ? QStringLiteral("Print the frame of %1, as it goes on the wire, "
                                                                   "in hexadecimal.")
                                                  : QStringLiteral("Send %1 to a cross; one line per step on the "
                                                                   "standard output.");
    // The subcommand name comes from the kind's row in settingkinds.cpp, so renaming the row
    // renames the subcommand. Every frame kind runs runFrame and every send kind runs runSend. The
    // designated initializers here and below must follow the order of CliCommand's members.
    return {.name = QLatin1String(settingKindEntry(kind).name),
            .summary = summary,
            .description = what.arg(summary),
            .options = options,
            .run = use == SettingUse::Frame ? runFrame : runSend};
}

CliOption programKindOption()
{
    // Shared by the brightness and hours kinds and by the brightness command. Only normal and
    // special are offered.
    return {"program", "KIND", "the program whose setting it is", CliOccurs::Required, {"normal", "special"}};
}

CliOption hardwareValue(const QString &help, const QStringList &choices = {})
{
    // Every hardware kind takes a required --value. A choice list is given only where the caller
    // passes one.
    return {"value", "V", help, CliOccurs::Required, choices};
}

// A row a kind, in the order the help lists them; send offers the kinds whose
// row in settingkinds.cpp can be sent.
std::vector<CliCommand> settingKinds(SettingUse use)
{
    using enum SettingKind;
    // A frame offers every kind, and a send offers only the kinds whose row is sendable. Both keep
    // the same order.
    const bool frame = use == SettingUse::Frame;
    std::vector<CliCommand> kinds;
    // options is taken by value and moved into settingKind, which puts the serial and port into
    // that same vector.
    const auto add = [&](SettingKind kind, const QString &summary, std::vector<CliOption> options = {}) {
        if (frame || settingKindEntry(kind).sendable())
            kinds.push_back(settingKind(use, kind, summary, std::move(options)));
    };
    // The frame kind takes its clock from a required --at. The send kind has no option of its own;
    // its summary says it uses the time of sending.
    add(Clock, frame ? "the clock set to a given time" : "the clock set to the time of sending",
        frame ? std::vector<CliOption>{atOption(CliOccurs::Required, "the local time sent")}
              : std::vector<CliOption>{});
    // --id is optional, uses the Choices completion kind and carries unsynchronisedIdentifier() in
    // the field after it.
    add(Sync, "the synchronisation group",
        {{"id", "ID", "the group identifier, 10 characters", CliOccurs::Optional, {}, CliCompletion::Choices,
          unsynchronisedIdentifier()}});
    add(Brightness, "the brightness of a program",
        {programKindOption(),
         {"level", "LEVEL", "the brightness", CliOccurs::Required, {"auto", "low", "normal", "high"}}});
    add(Hours, "the opening hours of a program, from the settings", {programKindOption()});
    add(SwitchOff, "the switch-off times, from the settings");
    add(SwitchOn, "the switch-on times, from the settings");
    // --values is one text holding four comma-separated numbers. The 0..255 range appears only in
    // the help, since no choice list is given.
    add(Config, "the configuration",
        {{"values", "A,B,C,D", "summer time, maximum brightness, mode and month count, 0..255 each",
          CliOccurs::Required}});
    add(ConfigRead, "the request to read the configuration back");
    // --command is required. --data gives no occurrence, so it keeps the member default; its help
    // names E1, E3 and E4 as commands whose data defaults to 00 00.
    add(Block, "a block frame",
        {{"command", "HEX", "the block command, one byte such as E4", CliOccurs::Required},
         {"data", "HEX", "the data (default 00 00 for E1, E3 and E4)"}});
    add(Outline, "the outline option of the port window", {hardwareValue("the outline", {"0", "1"})});
    // No choice list is given, so the -10..10 range appears only in the help text, unlike the
    // fixed values of outline, driver and rotation.
    add(Temperature, "the temperature correction of the port window", {hardwareValue("degrees, -10..10")});
    add(Driver, "the driver style of the port window", {hardwareValue("0 for DM13, 1 for 595", {"0", "1"})});
    add(Rotation, "the rotation of the port window", {hardwareValue("the rotation", {"0", "1", "2"})});
    // The kinds come out in the order of the add calls above, which is the order the help lists
    // them.
    return kinds;
}

// frames program and send program: a program file's full send.
CliCommand programSend(SettingUse use)
{
    // Options common to the frame and send forms of program: one or more --serial in selection
    // order, the --special option and --id.
    std::vector<CliOption> options = {
        serialOption(CliOccurs::AtLeastOnce, "a chosen cross, in selection order"),
        {"special", "", "the file is a special (on-duty) program"},
        {"id", "ID", "the synchronisation identifier sent to every cross (default 00000-0000)"},
    };
    if (use == SettingUse::Send) {
        // A program send requires --port, unlike a setting send, whose --port is optional.
        options.push_back(portOption(CliOccurs::Required, "the serial device"));
        // Returning here keeps --language, --animations and --at out of the send form.
        return {.name = "program",
                .summary = "a program file's full send, with the clock, brightness and hours of the settings",
                .description =
                    "Read a program file into the home folder as the editor opens one and send it, with the "
                    "clock, brightness and hours of the settings, to the crosses. One line per step as it ends, "
                    "tab-separated: SERIAL STEP OUTCOME TRIES MS (STEP sync, clock, brightness, hours, "
                    "switch-off, switch-on, program or startdisplay, whose SERIAL is -; OUTCOME ok, failed, "
                    "port-error or cancelled; TRIES the frames written for the step, for a program those of "
                    "its frame that needed most), then a summary per cross. Exit status 0 only when every step "
                    "of every cross was acknowledged. Ctrl-C stops the send after the frame on the wire.",
                .options = options,
                .arguments = {{"FILE", "the program file", {}, CliCompletion::File}},
                .run = runSendProgram};
    }
    options.push_back(languageOption("the language the animation numbers are counted in (default: the "
                                     "settings' language)"));
    options.push_back({"animations", "LIST",
                       "the animation list instead of the catalogue of the crosses: the number at each "
                       "position, comma-separated"});
    // The frame form takes the clock time and the day of the special periods from --at, which
    // defaults to now.
    options.push_back(atOption(CliOccurs::Optional,
                               "the local time of the clock sent and the day of the special periods (default: now)"));
    // This form is also named program, but it is placed under frames, while the send form is
    // placed under send. The two forms run runFrameProgram and runSendProgram.
    return {.name = "program",
            .summary = "the bytes of a program file's full send to crosses",
            .description =
                "Read a program file into the home folder as the editor opens one and print the bytes of its "
                "full send to the crosses, in wire order, as hexadecimal, nothing sent and every answer assumed: "
                "each setting command on a line; after each schedule transfer its closing FF 28; each program "
                "transfer as the preamble 55 FF 55, one line per item or page payload and FF 28; last "
                "\"Startdisplay\".",
            .options = options,
            .arguments = {{"FILE", "the program file", {}, CliCompletion::File}},
            .run = runFrameProgram};
}

CliCommand upgradeKind(const QString &name, const QString &summary, const QString &description)
{
    // Every upgrade subcommand runs runUpgrade, which maps the word through kindOf in
    // cmd_upgrade.cpp. The names given here must therefore stay check, inspect and load.
    CliCommand command{.name = name, .summary = summary, .description = description, .run = runUpgrade};
    // One or more serials, which checkAll and runInspect go through one by one in the order given.
    command.options.push_back(serialOption(CliOccurs::AtLeastOnce, "a cross's 10-character serial number"));
    // check and load talk to crosses over a device. inspect sends nothing and takes --current
    // instead, which runInspect gives every cross as its current version.
    if (name != QLatin1String("inspect"))
        command.options.push_back(portOption(CliOccurs::Required, "the serial device of the transmitter"));
    else
        command.options.push_back({"current", "TEXT", "the crosses' current version text, such as \"6.2.10 190414\""});
    // inspect and load take PACKAGE. usageProblem in cmd_upgrade.cpp requires exactly one
    // positional argument for them and none for check.
    if (name != QLatin1String("check"))
        command.arguments.push_back({"PACKAGE", "the upgrade package, a .cross file", {}, CliCompletion::File});
    return command;
}

CliCommand upgradeCommand()
{
    return {
        .name = "upgrade",
        .summary = "firmware versions of crosses, and upgrade packages onto them",
        .description = "The upgrade window's three steps: check the crosses' firmware versions, inspect what a "
                       "package would send them, load it onto them.",
        .subcommandWord = "KIND",
        .subcommands =
            {upgradeKind("check", "ask each cross for its firmware version",
                         "Ask each cross for its firmware version; one line per cross, \"SERIAL VERSION\" or "
                         "\"SERIAL no answer\". Exit status 1 when a cross did not answer."),
             upgradeKind("inspect", "unpack a package and print what each cross would be sent",
                         "Unpack the package into the home folder and print, sending nothing, per cross "
                         "\"SERIAL CURRENT -> PACKAGE COMPATIBILITY\" and what it would be sent."),
             upgradeKind("load", "check the crosses, then load the package onto them",
                         "Check the crosses, then load the package onto them, printing the progress and the final "
                         "message. Exit status 0 only when every cross was upgraded.")},
    };
}

CliCommand programCommand()
{
    // Built once and reused: show takes FILE, copy takes FILE and OUT, and demo takes only OUT.
    // copy and demo share --special.
    const CliArgument file{"FILE", "the program file to read", {}, CliCompletion::File};
    const CliArgument out{"OUT", "the program file to write", {}, CliCompletion::File};
    const CliOption special{"special", "", "the special (on-duty) program"};
    // All three actions run runProgram, which per commands.h hands over to a module.
    return {
        .name = "program",
        .summary = "show, copy or write a demo of program files",
        .description = "Program files: print their rows, open one as the editor does and save it again, or write "
                       "a demo program.",
        .subcommandWord = "ACTION",
        .subcommands =
            {{.name = "show",
              .summary = "print the rows of a program file",
              .description =
                  "Print the rows of a program file in table order, one line per row: the 36 stored values "
                  "tab-separated in column order (\\, tab, CR and LF written as \\\\, \\t, \\r, \\n), each "
                  "picture as WIDTHxHEIGHT or - when it is no readable BMP. A file the editor would refuse is "
                  "refused with the reason.",
              .arguments = {file},
              .run = runProgram},
             {.name = "copy",
              .summary = "open a program file as the editor does and save it again",
              .description =
                  "Read a program file into the normal (or special) program of the home folder as the editor "
                  "opens one (the brightness and the schedule it carries are stored in the settings, the "
                  "pictures of its texts written into the home folder), then save that program to OUT. A "
                  "schedule that does not read as one of that program is copied as it stands. OUT is not "
                  "created when FILE is refused.",
              .options = {special},
              .arguments = {file, out},
              .run = runProgram},
             {.name = "demo",
              .summary = "write a demo program",
              .description =
                  "Write a demo program to OUT: an animation, the time, the date, the temperature and a text, "
                  "and for the HD class a two-line text, with the pictures of its texts written into the home "
                  "folder. Its schedule and brightness are those of the home folder.",
              .options = {special,
                          {"class", "CLASS", "the cross class", CliOccurs::Optional, {"FP", "GB", "HD"},
                           CliCompletion::Choices, "HD"}},
              .arguments = {out},
              .run = runProgram}},
    };
}

CliCommand translationsCommand()
{
    // Both actions run runTranslations. In cmd_translations.cpp only the word dump selects the
    // dump, and any other word runs check. runDump accepts at most one FILE and otherwise writes
    // example.ini in the home folder. runCheck falls back to every language of the language
    // folder.
    return {
        .name = "translations",
        .summary = "the windows' texts as a language file, and what language files lack",
        .description = "The texts of the windows and the language files.",
        .subcommandWord = "ACTION",
        .subcommands =
            {{.name = "dump",
              .summary = "write the built-in texts as a language file template",
              .description = "Write the built-in texts of every window as a language file template: section "
                             "Translations with every key a language file can give, section Message with the "
                             "first message keys (empty). Prints the file written.",
              .arguments = {{"[FILE]", "the file to write (default: example.ini of the home folder)", {},
                             CliCompletion::File}},
              .run = runTranslations},
             {.name = "check",
              .summary = "the keys each language file lacks or misspells",
              .description =
                  "Compare language files with every key the editor uses: the texts of every window that have "
                  "something to translate, and every message key of sections Message and NewMessage. Prints, "
                  "per language, the keys missing and the keys that match nothing (misspelt or left over). Exit "
                  "status 1 when a language lacks a key.",
              .arguments = {{"[LANGUAGE...]", "a language, such as FRANCAIS (default: every language of the "
                                              "language folder)"}},
              .run = runTranslations}},
    };
}

CliCommand historyCommand()
{
    // Both actions run runHistory. Only show takes the RECORD argument.
    return {
        .name = "history",
        .summary = "list the send history, or show the values of one record",
        .description = "The send history of the home folder (history.db).",
        .subcommandWord = "ACTION",
        .subcommands =
            {{.name = "list",
              .summary = "every record, newest first",
              .description = "Print every record of the send history, newest first, as RECORD ID TIME NAME "
                             "(tab-separated), each followed by one line per cross: a tab, then SERIAL CHOSEN "
                             "MASTER (tab-separated; -1 yes, 0 no).",
              .run = runHistory},
             {.name = "show",
              .summary = "every value stored for one record",
              .description = "Print every value stored for the record, one TABLE.COLUMN<tab>VALUE line per value, "
                             "table by table.",
              .arguments = {{"RECORD", "the record's number, as history list prints it"}},
              .run = runHistory}},
    };
}

CliCommand playCommand()
{
    // play has no subcommands. None of its options is marked required, and --serial may repeat.
    return {
        .name = "play",
        .summary = "play an item or an animation on a simulated clock and print the cross or its course",
        .description = "Play an item on a cleared cross on a simulated clock that moves by the running timer's "
                       "interval at each tick, and print the cross (--item), or play an animation and print its "
                       "file, its speed and when the program moves on (--animation).",
        .options =
            {{"item", "KIND", "the item to play", CliOccurs::Optional, {"time", "date", "temperature", "text"}},
             {"effect", "CODE", "the item's entry effect code, 0..18"},
             {"ticks", "N", "the timer ticks to run, for an item"},
             {"font", "CODE", "a face's font code", CliOccurs::Optional, {"32", "48", "64"}, CliCompletion::Choices,
              "32"},
             atOption(CliOccurs::Optional, "the clock (default: now)"),
             {"text", "TEXT", "the text of a text item"},
             {"stay", "S", "the stay code", CliOccurs::Optional, {"1", "3", "5", "7", "9"}},
             {"speed", "V", "the speed code", CliOccurs::Optional, {"1", "2", "3", "5", "7"}},
             {"autoplay", "", "move on at the end of the item"},
             {"every", "K", "print every K ticks (default: after the last)"},
             {"animation", "NUMBER", "an animation number instead of an item"},
             {"static", "", "the animation's still variant"},
             {"seconds", "X", "how long an animation plays"},
             serialOption(CliOccurs::Repeatable, "a chosen cross, whose family decides the animations and the "
                                                 "width of texts (none: no family known)")},
        .run = runPlay,
    };
}

CliCommand renderTextCommand()
{
    // --text and --out are required. The --grid choices come from renderedModelCodes(), so they
    // follow whatever models that call returns.
    return {
        .name = "render-text",
        .summary = "render a text item as one picture per cross model",
        .description = "Render a text item as the editor does at every keystroke: one picture per cross model, in "
                       "render order, written into the home folder. Prints MODEL WIDTHxHEIGHT FILE for each "
                       "picture written.",
        .options =
            {{"text", "TEXT", "the text (the first line of a two-line text)", CliOccurs::Required},
             {"line2", "TEXT", "the second line: makes it a two-line text"},
             {"size", "CODE", "the size code (17: outline)", CliOccurs::Optional, {"9", "12", "16", "17"},
              CliCompletion::Choices, "9"},
             {"bold", "", "bold"},
             {"italic", "", "italic"},
             {"underline", "", "underline"},
             {"font-code", "N", "the font code, 0..255 (160 draws bold; default: the size's own)"},
             serialOption(CliOccurs::Repeatable, "a cross chosen for sending; they decide the width limit (none: "
                                                 "every cross is of the large family)"),
             {"out", "NAME.bmp", "the item's picture name, relative to the home folder; the models' pictures are "
                                 "NAME_MODEL.bmp beside it", CliOccurs::Required, {}, CliCompletion::File},
             {"grid", "MODEL", "then print that model's picture: # lit (red 160 or more), . dark",
              CliOccurs::Optional, renderedModelCodes()}},
        .run = runRenderText,
    };
}

CliCommand dutyCommand()
{
    // Appended to the descriptions of list and next, so both describe the same line format.
    const QString period = "one period a line, tab-separated: START END NOTE, times as YYYY-MM-DDTHH:MM";
    // Shared by add and delete; delete removes the period that starts at this time.
    const CliArgument start{"START", "when the period starts: YYYY-MM-DDTHH:MM or \"dd-MM-yyyy HH:MM\""};
    return {
        .name = "duty",
        .summary = "the on-duty rota: list, add, delete, import and the next three periods",
        .description = "The on-duty rota of the home folder (duty.db): periods that may not overlap and must end "
                       "after they start. The crosses are given its next three periods as their special periods.",
        .subcommandWord = "ACTION",
        .subcommands =
            {{.name = "list",
              .summary = "every period, in time order",
              .description = "Print every period of the rota in time order, " + period + ".",
              .run = runDuty},
             {.name = "add",
              .summary = "add a period",
              .description = "Add a period to the rota. It is refused, with the reason, when it does not end after "
                             "it starts or overlaps a period of the rota (exit status 1).",
              .arguments = {start, {"END", "when it ends, in the same form"}, {"[NOTE]", "a note"}},
              .run = runDuty},
             {.name = "delete",
              .summary = "remove a period",
              .description = "Remove the period of the rota that starts at START.",
              .arguments = {start},
              .run = runDuty},
             {.name = "import",
              .summary = "add the periods of a CSV or iCalendar file",
              .description =
                  "Add the periods of a file to the rota: CSV, one period a line as start;end;note (or with "
                  "commas; times as \"dd-MM-yyyy HH:MM\" or YYYY-MM-DDTHH:MM; a header line may come first), or "
                  "iCalendar (.ics: each VEVENT from DTSTART to DTEND, times in UTC or another zone converted "
                  "into local time, an all-day event from its first day 00:00 to the day after its last, a "
                  "recurring event expanded over the next 400 days). Prints \"add\" or, for a period the rota "
                  "holds already, \"keep\", then START END NOTE, tab-separated; each refused period is named "
                  "with its line and reason on the error output, and the others are added. Exit status 1 when "
                  "one was refused.",
              .options = {{"dry-run", "", "print what would change and add nothing"},
                          atOption(CliOccurs::Optional, "the local time recurrences are expanded from "
                                                        "(default: now)")},
              .arguments = {{"FILE", "the CSV or iCalendar file", {}, CliCompletion::File}},
              .run = runDuty},
             {.name = "next",
              .summary = "the next three periods, as the crosses are given them",
              .description = "Print the periods that have not ended, in time order, the first three, " + period +
                             "; one already running starts at the time of the command.",
              .options = {atOption(CliOccurs::Optional, "the local time of the command (default: now)")},
              .run = runDuty}},
    };
}

std::vector<CliCommand> makeCommands()
{
    // Entries are listed in the order the help shows them, as commands.h states. Subcommand lists
    // such as frame and send are built by the helpers above.
    return {
        {.name = "text-command",
         .summary = "deliver a text command to the running editor",
         .description = "Deliver a text command to the running editor, as the pharmacy's other programs do: "
                        "ProgramShow, CurrenShow0, CurrenShow1 or HistoryShow. Fails when no editor is running.",
         .arguments = {{"TEXT", "the command text", {"ProgramShow", "CurrenShow0", "CurrenShow1", "HistoryShow"}}},
         .run = runTextCommand},
        {.name = "raise",
         .summary = "bring the running editor to the front",
         .description = "Bring the running editor to the front, as a second start of it does. Fails when no "
                        "editor is running.",
         .run = runRaise},
        {.name = "model",
         .summary = "what serial numbers say about their crosses",
         .description = "Show what serial numbers say about their crosses, one line each: the serial as given, the "
                        "normalised serial, the model code, the cross class, the text page size in bytes and the "
                        "text picture suffix.",
         .arguments = {{"SERIAL...", "serial numbers, such as LD010-0006"}},
         .run = runModel},
        {.name = "crosses",
         .summary = "list, add or remove the known crosses",
         .description = "The known crosses: one file per cross in the folder Regedit of the home folder, as the "
                        "editor's known-crosses window keeps them.",
         .subcommandWord = "ACTION",
         .subcommands =
             {{.name = "list",
               .summary = "every known cross, sorted",
               .description = "Print every known cross, one line each, sorted by serial number: SERIAL MODEL CLASS "
                              "TICKED (tab-separated; MODEL the model code, CLASS the cross class 0..3, TICKED 1 when "
                              "the cross was ticked the last time the known-crosses window was confirmed, else 0).",
               .run = runCrosses},
              {.name = "add",
               .summary = "make a cross known",
               .description = "Make a cross known: write its file Regedit/SERIAL.ini. A serial number that is "
                              "malformed or known already exits with status 1 and writes nothing.",
               .arguments = {{"SERIAL", "the cross's serial number, ten printable characters without a space, "
                                        "such as LD010-0006"}},
               .run = runCrosses},
              {.name = "remove",
               .summary = "forget a known cross",
               .description = "Forget a known cross: delete every file of the folder Regedit that gives its serial "
                              "number. An unknown serial number exits with status 1.",
               .arguments = {{"SERIAL", "the cross's serial number"}},
               .run = runCrosses}}},
        {.name = "frame",
         .summary = "print a setting's frame as it goes on the wire",
         .description = "Print the frame of a setting as it goes on the wire, in hexadecimal, sending nothing.",
         .subcommandWord = "KIND",
         .subcommands = settingKinds(SettingUse::Frame)},
        {.name = "frames",
         .summary = "print the bytes of a program file's full send to crosses",
         .description = "Print the bytes of a send, sending nothing.",
         .subcommandWord = "KIND",
         .subcommands = {programSend(SettingUse::Frame)}},
        {.name = "send",
         .summary = "send a setting or a program file to crosses over a serial port",
         .description = "Send a setting, or a program file, to crosses over a serial port. Every send the editor "
                        "records is recorded in the send history first.",
         .subcommandWord = "KIND",
         .subcommands = [] {
             // An immediately invoked lambda makes send's subcommands the sendable setting kinds
             // followed by program, all within one initializer.
             std::vector<CliCommand> kinds = settingKinds(SettingUse::Send);
             kinds.push_back(programSend(SettingUse::Send));
             return kinds;
         }()},
        {.name = "version",
         .summary = "ask a cross for its firmware version",
         .description = "Ask a cross for its firmware version; prints \"value NUMBER\" and \"text VERSION\".",
         .options = {crossSerial(), discoveredPort()},
         .run = runVersion},
        {.name = "ports",
         .summary = "list the serial ports and the one discovery chooses",
         .description = "List the serial ports (DEVICE NAME VENDOR:PRODUCT DESCRIPTION) and the one discovery "
                        "chooses, or the device a send would use without a USB serial adapter.",
         .run = runPorts},
        {.name = "face",
         .summary = "print a clock, date or temperature face on the cross",
         .description = "Print the width of a face's picture, then the cross with the face painted centred: # lit, "
                        ". dark.",
         .options = faceOptions(),
         .arguments = {{"FACE", "the face", kFaces}},
         .run = runFace},
        {.name = "transition",
         .summary = "run transition steps on a face and print the band buffer",
         .description = "Run transition steps on a face's picture and print the 16 band rows of the buffer.",
         .options = [] {
             // transition takes the face as a required --face option, read by runTransition
             // through arguments.value("face"). face takes it as the FACE argument instead.
             std::vector<CliOption> options = faceOptions();
             options.insert(options.begin(), {"face", "FACE", "the face", CliOccurs::Required, kFaces});
             // The names must match the keys readTransitionRequest reads. --style and --entry are
             // read in every case, so they are required, while exit, width and band are read only
             // when isSet. The 0..7 band default in the help matches TransitionRequest's band
             // default.
             options.insert(options.end(),
                            {{"style", "S", "the transition number, 0..14 (others do nothing)", CliOccurs::Required},
                             {"engine", "ENGINE", "the engine (default: the face's own)", CliOccurs::Optional,
                              {"text", "temperature"}},
                             {"entry", "A..B/STEP", "the entry steps A, A+STEP, ... B", CliOccurs::Required},
                             {"exit", "C..D/STEP", "the exit steps C, C+STEP, ... D"},
                             {"width", "W", "the width of the steps (default: the face's width; the player gives 16 "
                                            "to styles 2 to 12, 8 to 13 and 48 to 14)"},
                             {"band", "X..Y", "the column band of styles 11 and 12 (default 0..7)"}});
             return options;
         }(),
         .run = runTransition},
        {.name = "hours",
         .summary = "print the hours text and the weekly hours, switch-off and switch-on send fields",
         .description = "Print the opening hours as the editor loads them: the hours text, then the weekly hours, "
                        "switch-off and switch-on fields of a send.",
         .run = runHours},
        {.name = "special",
         .summary = "print the special hours text and the special periods send field",
         .description = "Print the special periods as their window loads them today: the special hours text, "
                        "then the special periods field of a send.",
         .run = runSpecial},
        {.name = "brightness",
         .summary = "print a program's brightness choice and its send bytes",
         .description = "Print the stored brightness choice of a program kind: its index (0 automatic, 1-3 "
                        "manual) and the bytes the brightness window's OK prepares for a send. A stored choice "
                        "that names no button counts as automatic, as in a new run of the window.",
         .options = {programKindOption()},
         .run = runBrightness},
        renderTextCommand(),
        upgradeCommand(),
        {.name = "home",
         .summary = "print the home folder in use",
         .description = "Print the home folder in use: the one --home names, else $VELTRANO_HOME, else the folder "
                        "of the program when it holds a vividivu.ini or is a writable folder outside an "
                        "installation, else the user's data folder.",
         .run = runHome},
        programCommand(),
        playCommand(),
        {.name = "animations",
         .summary = "list the animation catalogue for the chosen crosses",
         .description = "Print the animation catalogue for the chosen crosses, one line per entry in list order, "
                        "tab-separated: POSITION NUMBER NAME FILE STILLFILE (POSITION from 1, files relative to "
                        "the home folder).",
         .options = {serialOption(CliOccurs::Repeatable, "a chosen cross, whose family decides the list (none: no "
                                                         "family known)"),
                     languageOption("the language of the names and pictures (default: the settings' language)")},
         .run = runAnimations},
        translationsCommand(),
        historyCommand(),
        dutyCommand(),
    };
}

} // namespace

const std::vector<CliCommand> &cliCommands()
{
    // makeCommands runs once, on the first call. Every later call returns this same vector, so all
    // callers read one table.
    static const std::vector<CliCommand> commands = makeCommands();
    return commands;
}
