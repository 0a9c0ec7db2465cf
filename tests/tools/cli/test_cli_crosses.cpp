/*
 * Runs the crosses add, list and remove commands against a temporary home in which each known
 * cross is a SERIAL.ini file in the Regedit folder. The fixture checks the folder was made, and
 * files() lists Regedit, hidden files included and sorted by name, so a test sees exactly what a
 * command wrote.
 */
#include "tests/support/clirun.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CliCrosses : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QStringList files() const
    {
        return QDir(dir.filePath("Regedit")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(CliCrosses, AddedCrossesAreListedSortedWithModelClassAndTick)
{
    EXPECT_EQ(runCli({"crosses", "list"}, dir.path()).out, "") << "no folder, no crosses";
    // Added out of order; the list must come back sorted by serial, and a successful add prints
    // nothing.
    for (const QString serial : {"SL010-0002", "RT110-0003", "ZZ010-0001"}) {
        const CliRun added = runCli({"crosses", "add", serial}, dir.path());
        EXPECT_EQ(added.status, 0) << added.err.toStdString();
        EXPECT_EQ(added.out + added.err, "");
    }
    // The window ticked RT110-0003 when it was last confirmed.
    testsupport::writeBytes(dir.filePath("Regedit/RT110-0003.ini"), "[system]\r\nusing=1\r\n");

    // The file written above replaces RT110-0003's, and its using=1 is what turns that line's last
    // column to 1; each line is serial, model, class and tick, separated by tabs.
    const CliRun list = runCli({"crosses", "list"}, dir.path());
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "RT110-0003\tLD1\t2\t1\n"
                        "SL010-0002\tGB0\t1\t0\n"
                        "ZZ010-0001\tZZ0\t3\t0\n");
    EXPECT_EQ(list.err, "");
}

TEST_F(CliCrosses, RefusedSerialsExitOneAndWriteNothing)
{
    ASSERT_EQ(runCli({"crosses", "add", "LD010-0006"}, dir.path()).status, 0);
    const struct {
        QString serial;
        QString reason;
    } refused[] = {
        {"LD010-0006", "LD010-0006 is known already"},
        {"LD010 0006",
         "not a serial number: \"LD010 0006\" (10 printable characters without a space, such as "
         "LD010-0006)"},
        {"LD010-000", "not a serial number: \"LD010-000\" (10 printable characters without a space, such as "
                      "LD010-0006)"},
        {"LD010/0006", "\"LD010/0006\" cannot name the cross's file: a serial number holds neither / nor \\"},
    };
    // Each refusal exits 1 with one line and must leave the folder as it was: LD010-000 is nine
    // characters, one short, and a slash could not name a file.
    for (const auto &r : refused) {
        const CliRun run = runCli({"crosses", "add", r.serial}, dir.path());
        EXPECT_EQ(run.status, 1) << r.serial.toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "veltrano-cli crosses add: " + r.reason + "\n");
    }
    // Only the first, accepted cross has a file.
    EXPECT_EQ(files(), QStringList{"LD010-0006.ini"});
    // No serial at all is a usage error, exit 2.
    EXPECT_EQ(runCli({"crosses", "add"}, dir.path()).status, 2);
}

TEST_F(CliCrosses, RemoveForgetsAKnownCrossOnly)
{
    ASSERT_EQ(runCli({"crosses", "add", "LD010-0006"}, dir.path()).status, 0);
    ASSERT_EQ(runCli({"crosses", "add", "LD010-0007"}, dir.path()).status, 0);
    const CliRun removed = runCli({"crosses", "remove", "LD010-0006"}, dir.path());
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(files(), QStringList{"LD010-0007.ini"});

    // Removing again finds nothing to forget and exits 1, leaving the other cross's file.
    const CliRun unknown = runCli({"crosses", "remove", "LD010-0006"}, dir.path());
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "veltrano-cli crosses remove: LD010-0006 is not a known cross\n");
    EXPECT_EQ(files(), QStringList{"LD010-0007.ini"});
}

} // namespace
