/*
 * Runs the CLI's face and transition commands and checks the character pictures they print, with
 * '#' for a lit cell and '.' for an unlit one. face prints a width line and then 48 cross rows,
 * with spaces for the corners outside the cross. transition prints the 16 band rows of its buffer,
 * 64 columns each. A bad argument exits 2 with one usage line and no picture.
 */
#include "tests/support/clirun.h"

#include <gtest/gtest.h>

namespace {

TEST(CliFace, PrintsTheWidthAndTheCrossWithTheStaticFace)
{
    const CliRun run = runCli({"face", "time", "--font", "32", "--at", "2026-05-01T09:05"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines().size(), 49);
    EXPECT_EQ(run.lines()[0], "width 40");
    const QString corners(16, u' ');
    // Each arm row is 16 cells wide between 16 spaces on either side: 48 characters.
    EXPECT_EQ(run.lines()[1], corners + QString(16, u'.') + corners); // arms off
    EXPECT_EQ(run.lines()[48], corners + QString(16, u'.') + corners);
    // Band row 4: the top rows of "0", "9", ":", "0", "5" in the 8x8 font,
    // from band column 4 on.
    EXPECT_EQ(run.lines()[1 + 20], "...."
                                   ".#####.."
                                   ".####..."
                                   "........"
                                   ".#####.."
                                   "######.."
                                   "....");
    // Band row 0 is dark across all 48 columns at 09:05.
    EXPECT_EQ(run.lines()[1 + 16], QString(48, u'.'));
}

TEST(CliFace, InvertAndCrossOption)
{
    const CliRun run = runCli({"face", "date", "--font", "48", "--short-date", "--invert", "--cross-option",
                               "--at", "2026-12-24T10:00"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines()[0], "width 40");
    const QString corners(16, u' ');
    // With these options the first arm row is no longer all unlit as in the plain face above: four
    // lit cells at each edge.
    EXPECT_EQ(run.lines()[1], corners + "####........####" + corners);
    EXPECT_EQ(run.lines()[1 + 16], QString(48, u'#')); // band row 0: unlit content, inverted
}

TEST(CliTransition, PrintsTheSixteenBandRowsOfTheBuffer)
{
    // The wipe brings the 32 temperature columns in from the right, then
    // clears columns 0..4.
    const CliRun run = runCli({"transition", "--face", "temperature", "--font", "32", "--style", "14",
                               "--entry", "0..31/1", "--exit", "32..36/1"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Each of the 16 band rows is printed as 64 cells.
    ASSERT_EQ(run.lines().size(), 16);
    for (const QString &line : run.lines())
        EXPECT_EQ(line.size(), 64);
    // Rows 4 and 5: the top rows of "2" (78, CC) and "5" (FC, C0) of the 8x8
    // font, with the first five columns cleared.
    EXPECT_EQ(run.lines()[4].left(16).toStdString(), "........######..");
    EXPECT_EQ(run.lines()[5].left(16).toStdString(), ".....#..##......");
    // Columns 32 to 63 stay dark, since the entry range 0..31 fills only the left half.
    EXPECT_EQ(run.lines()[4].mid(32).toStdString(), std::string(32, '.'));
}

TEST(CliTransition, UsageErrorsAreExplained)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    // A step of 0 in --entry is refused, and --at needs the T between the date and the time.
    const Case cases[] = {
        {{"transition", "--face", "time", "--font", "32", "--style", "x", "--entry", "0..1"},
         usageError("transition", "--style must be a whole number")},
        {{"transition", "--face", "clock", "--font", "32", "--style", "1", "--entry", "0..1"},
         usageError("transition", "the face is time, date or temperature")},
        {{"transition", "--face", "time", "--font", "32", "--style", "1", "--entry", "0..4/0"},
         usageError("transition", "--entry must be A..B/STEP")},
        {{"face", "time", "--font", "40"}, usageError("face", "--font must be 32, 48 or 64")},
        {{"face", "time", "--font", "32", "--at", "2026-05-01 09:05"},
         usageError("face", "--at must be a local time YYYY-MM-DDTHH:MM[:SS]")},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message.toStdString();
        EXPECT_EQ(run.err, c.message);
        // A usage error prints nothing on stdout.
        EXPECT_TRUE(run.lines().isEmpty());
    }
}

} // namespace
