/*
 * Runs hours, special and brightness against a vividivu.ini written into a temporary home and
 * compares the printed text and send fields exactly. Each test rewrites the file between runs, so
 * a later run sees only the new settings. A value that is not an hour, a minute or a dd-MM-yyyy
 * date makes the command exit 1 with a message and nothing on stdout.
 */
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CliSchedule, HoursPrintsTheTextAndTheSendFields)
{
    QTemporaryDir home;
    testsupport::writeBytes(home.filePath("vividivu.ini"),
                            "[time]\nnon-stop7=1\nstarth1.1=8\nNormalCheck=1\nNormalCloseth=20\n");
    const CliRun run = runCli({"hours"}, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines and the final line break
    // starth1.1=8 shows as 0800 at the front. The seventh flag in 0000001 follows non-stop7=1. The
    // trailing 1 and 2000 follow NormalCheck=1 and NormalCloseth=20.
    EXPECT_EQ(lines[0], "08001700" + QStringLiteral("09001700").repeated(13) + "0000001" + "1" + "20000900");
    // The send field holds day 1 from 08:00, five default days, and the non-stop day 7 as 0000
    // 2359 2359 0000.
    EXPECT_EQ(lines[1],
              "0800170009001700" + QStringLiteral("0900170009001700").repeated(5) + "0000235923590000");
    EXPECT_EQ(lines[2], "2000");
    EXPECT_EQ(lines[3], "0900");

    // The file now holds only this key, and a value with letters is refused.
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[time]\nendh2.2=7pm\n");
    const CliRun refused = runCli({"hours"}, home.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "veltrano-cli hours: opening hours: endh2.2 = \"7pm\" is not an hour\n");
    EXPECT_TRUE(refused.out.isEmpty());
}

TEST(CliSchedule, SpecialPrintsTheTextAndTheSendFieldOrTheDateFailure)
{
    QTemporaryDir home;
    QByteArray ini = "[time]\nSpecialTimeCheck3=1\nSpecialTime9=07\nSpecialTime10=15\n";
    for (int i = 1; i <= 6; ++i)
        ini += "SpecialTimeYear" + QByteArray::number(i) + "=0" + QByteArray::number(i) + "-05-2099\n";
    testsupport::writeBytes(home.filePath("vividivu.ini"), ini);
    CliRun run = runCli({"special"}, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The dates are printed as given, then the period times with 0715 from SpecialTime9 and
    // SpecialTime10. The send line turns each date into yyyyMMdd plus four time digits, so
    // 01-05-2099 gives 209905010000.
    EXPECT_EQ(run.out, "01-05-209902-05-209903-05-209904-05-209905-05-209906-05-2099"
                       "000000000000000007150000"
                       "001\n"
                       "209905010000209905020000209905030000209905040000209905050715209905050715\n");

    // A year-first date is refused, and the expected format is the whole message.
    testsupport::writeBytes(home.filePath("vividivu.ini"), "[time]\nSpecialTimeYear1=2099-05-01\n");
    run = runCli({"special"}, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrano-cli special: dd-MM-yyyy\n");
    EXPECT_TRUE(run.out.isEmpty());

    testsupport::writeBytes(home.filePath("vividivu.ini"), "[time]\nSpecialTime12=-5\n");
    run = runCli({"special"}, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrano-cli special: special periods: SpecialTime12 = \"-5\" is not a minute\n");
}

TEST(CliSchedule, BrightnessPrintsTheIndexAndTheOkBytes)
{
    QTemporaryDir home;
    // With no settings file, the normal level index is 0.
    EXPECT_EQ(runCli({"brightness", "--program", "normal"}, home.path()).out, "0 DC 30 FF 27\n");
    testsupport::writeBytes(home.filePath("vividivu.ini"),
                            "[bright]\nSbrightauto=2\nSbright=3\nbrightauto=5\n");
    EXPECT_EQ(runCli({"brightness", "--program", "special"}, home.path()).out, "3 DE 33\n");
    // The normal result stays the same with these keys present.
    EXPECT_EQ(runCli({"brightness", "--program", "normal"}, home.path()).out, "0 DC 30 FF 27\n");
    // An unknown or missing --program is a usage error.
    EXPECT_EQ(runCli({"brightness", "--program", "other"}, home.path()).status, 2);
    EXPECT_EQ(runCli({"brightness"}, home.path()).status, 2);
}

} // namespace
