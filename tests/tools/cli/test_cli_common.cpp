// What every veltrano-cli command shares: help, version, usage errors.

#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CliCommon, EveryCommandPrintsItsHelp)
{
    const QStringList commands = {"text-command", "raise",      "model",       "frame",      "send",
                                  "version",      "ports",      "face",        "transition", "hours",
                                  "special",      "brightness", "render-text", "upgrade",    "home",
                                  "program",      "play",       "animations"};
    const CliRun overview = runCli({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const QString &command : commands) {
        EXPECT_TRUE(overview.out.contains("  " + command + " ")) << command.toStdString();
        const CliRun run = runCli({command, "--help"});
        EXPECT_EQ(run.status, 0) << command.toStdString();
        // The usage line names the command, and no option of Qt is offered.
        EXPECT_TRUE(run.out.startsWith("Usage: veltrano-cli " + command + " "))
            << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("--help-all")) << command.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << command.toStdString() << ": " << run.err.toStdString();
    }
}

TEST(CliCommon, UsageErrorsExitTwo)
{
    EXPECT_EQ(runCli({}).status, 2);
    EXPECT_EQ(runCli({"--colour"}).status, 2);
    const CliRun unknown = runCli({"paint"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.startsWith("veltrano-cli: unknown command paint\n"));
    const CliRun badOption = runCli({"model", "--colour", "LD010-0006"});
    EXPECT_EQ(badOption.status, 2);
    EXPECT_TRUE(badOption.err.startsWith("veltrano-cli model: Unknown option 'colour'.\n"));
}

TEST(CliCommon, HomeBeforeOrAfterTheCommandAndOnlyOneThatExists)
{
    QTemporaryDir home;
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[time]\nstarth1.1=8\n");
    const QStringList hours = {"hours"};
    for (const QStringList &arguments :
         {QStringList{"--home", home.path()} + hours, hours + QStringList{"--home", home.path()},
          hours + QStringList{"--home=" + home.path()}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("080017000900")) << arguments.join(' ').toStdString();
    }

    const QString missing = home.filePath("no-such-folder");
    for (const QStringList &arguments :
         {QStringList{"--home", missing} + hours, hours + QStringList{"--home", missing}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "veltrano-cli hours: the home folder " + missing + " does not exist\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(runCli(hours + QStringList{"--home"}).status, 2);
}

TEST(CliCommon, AFailureIsPrintedOnceOnTheErrorOutput)
{
    QTemporaryDir home;
    const CliRun run = runCli(
        {"send", "clock", "--port", "/dev/veltrano-no-such-device", "--serial", "LD010-0006"}, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "veltrano-cli send clock: clock LD010-0006: cannot open the serial port "
                       "(/dev/veltrano-no-such-device: No such file or directory)\n");
}

TEST(CliCommon, AnEmptyPortIsAUsageErrorNotDiscovery)
{
    QTemporaryDir home;
    for (const QStringList &arguments : {QStringList{"send", "sync", "--serial", "LD010-0006", "--port", ""},
                                         QStringList{"send", "sync", "--serial", "LD010-0006", "--port="},
                                         QStringList{"version", "--serial", "LD010-0006", "--port", ""}}) {
        const CliRun run = runCli(arguments, home.path());
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "veltrano-cli " + arguments[0] + ": --port needs the name of a serial device\n");
    }
}

TEST(CliCommon, PortsSaysWhichDeviceASendWouldUseWithoutAnAdapter)
{
    QTemporaryDir home;
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[system]\ncommport=3\n");
    const CliRun run = runCli({"ports"}, home.path());
    EXPECT_EQ(run.status, 0);
    if (!run.out.contains("no USB serial adapter found"))
        GTEST_SKIP() << "this machine has a USB serial adapter";
    EXPECT_TRUE(run.out.endsWith(
        "discovery: no USB serial adapter found; a send would use /dev/ttyS2 (commport 3)\n"))
        << run.out.toStdString();
}

TEST(CliCommon, VersionIsTheProductVersion)
{
    const CliRun run = runCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "veltrano-cli 5.3.0\n");
}

} // namespace
