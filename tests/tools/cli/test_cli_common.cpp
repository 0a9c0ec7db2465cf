// What every veltrano-cli command shares: help, version, usage errors.

#include "tests/support/clirun.h"

#include <gtest/gtest.h>

namespace {

TEST(CliCommon, EveryCommandPrintsItsHelp)
{
    const QStringList commands = {"text-command", "model",       "frame",      "send",  "version",
                                  "ports",        "face",        "transition", "hours", "special",
                                  "brightness",   "render-text", "upgrade",    "home",  "program",
                                  "play",         "animations"};
    const CliRun overview = runCli({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const QString &command : commands) {
        EXPECT_TRUE(overview.out.contains("  " + command + " ")) << command.toStdString();
        const CliRun run = runCli({command, "--help"});
        EXPECT_EQ(run.status, 0) << command.toStdString();
        EXPECT_TRUE(run.out.contains("Usage:")) << command.toStdString();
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

TEST(CliCommon, VersionIsTheProductVersion)
{
    const CliRun run = runCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "veltrano-cli 5.3.0\n");
}

} // namespace
