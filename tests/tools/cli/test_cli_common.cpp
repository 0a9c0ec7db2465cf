// What every veltrano-cli command shares: help, version, usage errors, the
// home folder and the standard output. The commands are taken from the
// command table itself, so a new command is held to the same rules.

#include "tests/support/clicommandpaths.h"
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"
#include "tools/cli/commands.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string named(const QStringList &arguments)
{
    // Joins the arguments with spaces for failure messages.
    return arguments.join(' ').toStdString();
}

// Compared whole, so every command must print exactly this text for --version.
const QString kVersion = "veltrano-cli 5.3.0\n"
                         "Copyright (C) 2026 the Veltrano developers\n"
                         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n";

QProcessEnvironment environmentWithHome(const QString &veltranoHome)
{
    // Starts from the caller's environment so PATH and the rest stay; only VELTRANO_HOME is set or
    // replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELTRANO_HOME", veltranoHome);
    return environment;
}

// The command as the parameter of a test: its words joined ("send_clock"),
// "veltrano_cli" for the program itself.
std::string testName(const ::testing::TestParamInfo<QStringList> &info)
{
    // gtest parameter names allow only letters, digits and underscores, hence the joining with '_'
    // and the dash replacement: {"render-text"} becomes render_text, {"send", "clock"} send_clock,
    // and the empty path veltrano_cli.
    const QString name = info.param.isEmpty() ? QStringLiteral("veltrano-cli") : info.param.join('_');
    return QString(name).replace('-', '_').toStdString();
}

const CliCommand &commandAt(const QStringList &path)
{
    const CliCommand *command = nullptr;
    // Each word is looked up among the subcommands of the command found so far, starting from the
    // top-level table; every word must name a command at its level, which holds for paths taken
    // from cliCommandPaths.
    for (const QString &word : path) {
        const auto &level = command ? command->subcommands : cliCommands();
        command = &*std::find_if(level.begin(), level.end(), [&](const CliCommand &c) { return c.name == word; });
    }
    return *command;
}

// Every command, groups included, and the program itself.
class EveryCommand : public ::testing::TestWithParam<QStringList>
{
protected:
    // The words that open this command's error lines, such as "veltrano-cli send clock".
    QString prefix() const { return GetParam().isEmpty() ? "veltrano-cli" : "veltrano-cli " + GetParam().join(' '); }
    // A fresh temporary folder for each test, removed when the test ends.
    QTemporaryDir home;
};

QList<QStringList> commandsAndProgram()
{
    QList<QStringList> paths = cliCommandPaths(CliCommandSet::All);
    // The empty path stands for the program run with no command.
    paths.prepend({});
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryCommand, ::testing::ValuesIn(commandsAndProgram()), testName);

TEST_P(EveryCommand, TakesHelpAndVersion)
{
    // Only the program's own usage line shows the --home option.
    const QString usage = "Usage: " + (GetParam().isEmpty() ? "veltrano-cli [--home DIR]" : prefix());
    for (const char *option : {"-h", "--help"}) {
        const CliRun help = runCli(GetParam() + QStringList{option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.out.startsWith(usage)) << help.out.toStdString();
        EXPECT_EQ(help.err, "");
    }
    const CliRun version = runCli(GetParam() + QStringList{"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, kVersion);
}

TEST_P(EveryCommand, RefusesAnUnknownOptionInOneLine)
{
    // A usable home is given so that only the unknown option can be what fails.
    const CliRun run = runCli(GetParam() + QStringList{"--no-such-option"}, home.path());
    // Usage errors exit with 2, unlike run failures, which exit with 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, prefix() + ": unknown option --no-such-option\nTry '" + prefix() + " --help'.\n");
    EXPECT_EQ(run.out, "");
}

TEST_P(EveryCommand, ReportsAFailedWriteOnTheStandardOutput)
{
    for (const char *option : {"--help", "--version"}) {
        // /dev/full refuses every write with ENOSPC, so the help or version text cannot be
        // written; the program must notice it and exit 1 with the system's message.
        const CliRun run = runProgram(testsupport::binaryDir() + "/veltrano-cli", GetParam() + QStringList{option},
                                      QProcessEnvironment::systemEnvironment(), "/dev/full");
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, "veltrano-cli: write error: No space left on device\n") << option;
    }
}

// The program's help: every command, each on a line of its own, and the
// options every command takes.
void expectTheProgramsHelpListsEveryCommand(const QString &help)
{
    for (const CliCommand &command : cliCommands()) {
        // Two spaces after a line break, then the name, then whitespace, so a name cannot match as
        // the start of a longer word; escape keeps any regular-expression characters in a name
        // literal.
        const QRegularExpression line("\n  " + QRegularExpression::escape(command.name) + "\\s");
        EXPECT_TRUE(help.contains(line)) << command.name.toStdString();
    }
    // The space after the name keeps an option from matching the start of a longer option name.
    for (const CliOption &option : cliCommonOptions())
        EXPECT_TRUE(help.contains(" --" + option.name + ' ')) << option.name.toStdString();
}

TEST_P(EveryCommand, ListsItsSubcommandsAndOptionsInItsHelp)
{
    const CliRun help = runCli(GetParam() + QStringList{"--help"});
    if (GetParam().isEmpty()) {
        expectTheProgramsHelpListsEveryCommand(help.out);
        return;
    }
    // For a command the checks come from its own table entry: its subcommands listed with the full
    // prefix, then its options and arguments, each indented by two spaces.
    const CliCommand &command = commandAt(GetParam());
    for (const CliCommand &subcommand : command.subcommands)
        EXPECT_TRUE(help.out.contains("  " + prefix() + ' ' + subcommand.name)) << subcommand.name.toStdString();
    for (const CliOption &option : command.options)
        EXPECT_TRUE(help.out.contains("  --" + option.name)) << option.name.toStdString();
    for (const CliArgument &argument : command.arguments)
        EXPECT_TRUE(help.out.contains("  " + argument.name)) << argument.name.toStdString();
}

// Every command that runs: a home folder it cannot use ends it, whichever
// way the folder was named.
class EveryLeafCommand : public EveryCommand
{
};

// One instance per runnable command; groups are left out.
INSTANTIATE_TEST_SUITE_P(Table, EveryLeafCommand, ::testing::ValuesIn(cliCommandPaths(CliCommandSet::Runnable)), testName);

TEST_P(EveryLeafCommand, EndsWhenTheHomeFolderIsMissingOrNotAFolder)
{
    // missing is never created and file is an ordinary file, so the two home problems can each be
    // tried through both --home and VELTRANO_HOME.
    const QString missing = home.filePath("missing");
    const QString file = home.filePath("file");
    testsupport::writeBytes(file, "not a folder");
    const struct {
        QStringList options;
        QProcessEnvironment environment;
        QString problem;
    } cases[] = {
        {{"--home", missing}, QProcessEnvironment::systemEnvironment(), missing + " (from --home) does not exist"},
        {{"--home", file}, QProcessEnvironment::systemEnvironment(), file + " (from --home) is not a folder"},
        {{}, environmentWithHome(missing), missing + " (from VELTRANO_HOME) does not exist"},
        {{}, environmentWithHome(file), file + " (from VELTRANO_HOME) is not a folder"},
    };
    for (const auto &c : cases) {
        // runProgram is called directly because the environment differs per case; the home options
        // come after the command words.
        const CliRun run = runProgram(testsupport::binaryDir() + "/veltrano-cli", GetParam() + c.options, c.environment);
        EXPECT_EQ(run.status, 1) << c.problem.toStdString();
        // The message names where the folder came from, --home or VELTRANO_HOME.
        EXPECT_EQ(run.err, prefix() + ": the home folder " + c.problem + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliCommon, TheTableHoldsEveryCommand)
{
    // The send kinds include a program file, which the help and the
    // refusal of an unknown kind name.
    EXPECT_GT(cliCommandPaths(CliCommandSet::Runnable).size(), 40);
    // send program must be both documented in the group's help and named among the valid kinds.
    EXPECT_TRUE(runCli({"send", "--help"}).out.contains("veltrano-cli send program --serial SN..."));
    EXPECT_TRUE(runCli({"send", "paint"}).err.contains(", rotation, program)\n"));
    // Even an ordinary command whose output cannot be written must exit 1.
    EXPECT_EQ(runProgram(testsupport::binaryDir() + "/veltrano-cli", {"home"},
                         QProcessEnvironment::systemEnvironment(), "/dev/full")
                  .status,
              1);
}

TEST(CliCommon, AReaderThatStopsEndsTheCommandQuietly)
{
    // Far more than a pipe holds, so that the writer meets the closed pipe.
    const QString command = testsupport::binaryDir() +
                            "/veltrano-cli play --item time --effect 3 --ticks 2000 --every 1 --at 2026-05-01T09:05"
                            " | head -n 1; echo \"status ${PIPESTATUS[0]}\"";
    // bash runs the pipeline, and PIPESTATUS[0] is the status of its first command, veltrano-cli;
    // 141 is 128 plus 13, the number of SIGPIPE, which is how bash reports a process ended by that
    // signal, and the empty error output shows nothing was printed first.
    const CliRun run = runProgram("/bin/bash", {"-c", command});
    EXPECT_EQ(run.err, "");
    // head keeps only the first tick line and then exits, closing the pipe.
    EXPECT_EQ(run.out, "tick 1 phase 0 step 2 next 0\nstatus 141\n");
}

TEST(CliCommon, UsageErrorsExitTwoWithOneLine)
{
    const struct {
        QStringList arguments;
        QString err;
    } cases[] = {
        {{}, "veltrano-cli: give a command\nTry 'veltrano-cli --help'.\n"},
        {{"paint"}, "veltrano-cli: unknown command paint\nTry 'veltrano-cli --help'.\n"},
        {{"-x", "home"}, "veltrano-cli: unknown option -x\nTry 'veltrano-cli --help'.\n"},
        {{"home", "--home"}, "veltrano-cli: --home needs a folder\nTry 'veltrano-cli --help'.\n"},
        {{"home", "--home="}, "veltrano-cli: --home needs a folder\nTry 'veltrano-cli --help'.\n"},
        {{"model", "-colour", "LD010-0006"},
         "veltrano-cli model: unknown option --colour\nTry 'veltrano-cli model --help'.\n"},
        {{"home", "extra"}, "veltrano-cli home: unexpected argument extra\nTry 'veltrano-cli home --help'.\n"},
        {{"brightness"}, "veltrano-cli brightness: --program is needed\nTry 'veltrano-cli brightness --help'.\n"},
        {{"version", "--serial"},
         "veltrano-cli version: --serial needs a value\nTry 'veltrano-cli version --help'.\n"},
        {{"render-text", "--bold=1", "--text", "A", "--out", "a.bmp"},
         "veltrano-cli render-text: --bold takes no value\nTry 'veltrano-cli render-text --help'.\n"},
        {{"history"}, "veltrano-cli history: give the action: list, show\nTry 'veltrano-cli history --help'.\n"},
        {{"send", "paint"},
         "veltrano-cli send: unknown kind paint (clock, sync, brightness, hours, switch-off, switch-on, config, "
         "outline, temperature, driver, rotation, program)\nTry 'veltrano-cli send --help'.\n"},
    };
    // The home is passed through VELTRANO_HOME so that no case needs a --home option and no home
    // problem can hide the usage error.
    QTemporaryDir home;
    for (const auto &c : cases) {
        const CliRun run = runProgram(testsupport::binaryDir() + "/veltrano-cli", c.arguments,
                                      environmentWithHome(home.path()));
        // Errors found before a command is known start with veltrano-cli alone, later ones add the
        // command's words, and the single-dash -colour is reported as --colour.
        EXPECT_EQ(run.status, 2) << named(c.arguments);
        EXPECT_EQ(run.err, c.err) << named(c.arguments);
        EXPECT_EQ(run.out, "") << named(c.arguments);
    }
}

TEST(CliCommon, HomeBeforeOrAfterTheCommand)
{
    QTemporaryDir home;
    // Each placement must find this settings file in the home, so all three print the same
    // opening.
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[time]\nstarth1.1=8\n");
    const QStringList hours = {"hours"};
    for (const QStringList &arguments :
         {QStringList{"--home", home.path()} + hours, hours + QStringList{"--home", home.path()},
          hours + QStringList{"--home=" + home.path()}}) {
        // The three forms: --home before the command, after it, and joined to the folder with '='.
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 0) << named(arguments) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("080017000900")) << named(arguments);
    }
}

TEST(CliCommon, AFailureIsPrintedOnceOnTheErrorOutput)
{
    QTemporaryDir home;
    const CliRun run = runCli(
        {"send", "clock", "--port", "/dev/veltrano-no-such-device", "--serial", "LD010-0006"}, home.path());
    // A run failure exits 1, and its one line carries the command, the cross's serial and the
    // system's reason for the port.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "veltrano-cli send clock: clock LD010-0006: cannot open the serial port "
                       "(/dev/veltrano-no-such-device: No such file or directory)\n");
}

TEST(CliCommon, AnEmptyPortIsAUsageErrorNotDiscovery)
{
    QTemporaryDir home;
    // An empty port, given either as a separate argument or after '=', is refused as a usage error
    // for both send sync and version.
    for (const QStringList &arguments : {QStringList{"send", "sync", "--serial", "LD010-0006", "--port", ""},
                                         QStringList{"send", "sync", "--serial", "LD010-0006", "--port="},
                                         QStringList{"version", "--serial", "LD010-0006", "--port", ""}}) {
        const CliRun run = runCli(arguments, home.path());
        // The command words the error line starts with, for usageError.
        const QString command = arguments[0] == "send" ? "send sync" : "version";
        EXPECT_EQ(run.status, 2) << named(arguments);
        EXPECT_EQ(run.err, usageError(command, "--port needs the name of a serial device"));
    }
}

TEST(CliCommon, PortsSaysWhichDeviceASendWouldUseWithoutAnAdapter)
{
    QTemporaryDir home;
    // commport 3 in the settings; the expected line shows it as /dev/ttyS2, one less.
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[system]\ncommport=3\n");
    const CliRun run = runCli({"ports"}, home.path());
    EXPECT_EQ(run.status, 0);
    // With a USB adapter present, discovery picks it and the fallback line is not printed, so
    // there is nothing to check.
    if (!run.out.contains("no USB serial adapter found"))
        GTEST_SKIP() << "this machine has a USB serial adapter";
    EXPECT_TRUE(run.out.endsWith(
        "discovery: no USB serial adapter found; a send would use /dev/ttyS2 (commport 3)\n"))
        << run.out.toStdString();
}

} // namespace
