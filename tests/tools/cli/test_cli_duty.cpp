/*
 * Runs the duty rota commands against a temporary home, where the rota lives in duty.db, and
 * checks their output lines of start, end and note separated by tabs, and their refusals. inParis
 * sets TZ so that times from a calendar given in UTC turn into the same local times on any
 * machine. Each test begins with an empty home, and within a test each call depends on the ones
 * before it.
 */
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// veltrano-cli in Paris, whatever zone the machine is in.
CliRun inParis(const QStringList &arguments, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TZ is set only for the child process; the test's own zone is untouched.
    environment.insert("TZ", "Europe/Paris");
    return runProgram(testsupport::binaryDir() + "/veltrano-cli", QStringList{"--home", home} + arguments,
                      environment);
}

TEST(CliDuty, AddListNextAndDeleteKeepTheRotaInTimeOrder)
{
    QTemporaryDir dir;
    EXPECT_EQ(runCli({"duty", "list"}, dir.path()).out, "");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("duty.db"))); // looking makes nothing

    // Both accepted forms, day-first with a space and year-first with T, with a note or without;
    // the second period added starts earliest, so the listing must sort by start.
    for (const QStringList &add : {QStringList{"2027-01-20T19:00", "2027-01-21T08:00"},
                                   QStringList{"12-01-2027 19:07", "13-01-2027 08:00", "nuit"},
                                   QStringList{"2027-02-03T19:00", "2027-02-04T08:00", "trois"},
                                   QStringList{"2027-03-03T19:00", "2027-03-04T08:00", "quatre"}}) {
        const CliRun run = runCli(QStringList{"duty", "add"} + add, dir.path());
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    // A period without a note keeps its trailing empty field after the tab.
    EXPECT_EQ(runCli({"duty", "list"}, dir.path()).lines(),
              QStringList({"2027-01-12T19:07\t2027-01-13T08:00\tnuit", "2027-01-20T19:00\t2027-01-21T08:00\t",
                           "2027-02-03T19:00\t2027-02-04T08:00\ttrois",
                           "2027-03-03T19:00\t2027-03-04T08:00\tquatre"}));

    // The running night period is shown from the --at time, seconds dropped, to its own end.
    const CliRun next = runCli({"duty", "next", "--at", "2027-01-13T06:45:30"}, dir.path());
    ASSERT_EQ(next.status, 0) << next.err.toStdString();
    EXPECT_EQ(next.lines(),
              QStringList({"2027-01-13T06:45\t2027-01-13T08:00\tnuit", "2027-01-20T19:00\t2027-01-21T08:00\t",
                           "2027-02-03T19:00\t2027-02-04T08:00\ttrois"}));

    // A start at 07:00 falls inside the night period that ends at 08:00, and the refusal names
    // that period.
    const CliRun overlap = runCli({"duty", "add", "2027-01-13T07:00", "2027-01-13T09:00"}, dir.path());
    EXPECT_EQ(overlap.status, 1);
    EXPECT_EQ(
        overlap.err,
        "veltrano-cli duty add: it overlaps the period 2027-01-12T19:07 to 2027-01-13T08:00 of the rota\n");
    const CliRun backwards = runCli({"duty", "add", "2027-05-02T08:00", "2027-05-01T08:00"}, dir.path());
    EXPECT_EQ(backwards.status, 1);
    EXPECT_EQ(backwards.err, "veltrano-cli duty add: it does not end after it starts\n");
    // An hour with one digit is a usage error, so its line ends with the pointer to help.
    EXPECT_EQ(runCli({"duty", "add", "2027-05-01T8:00", "2027-05-02T08:00"}, dir.path()).err,
              usageError("duty add", "\"2027-05-01T8:00\" is not a date and time (dd-MM-yyyy HH:MM or "
                                     "YYYY-MM-DDTHH:MM)"));

    // A period is deleted by its start; deleting it a second time exits 1, and three of the four
    // remain.
    ASSERT_EQ(runCli({"duty", "delete", "2027-01-20T19:00"}, dir.path()).status, 0);
    const CliRun again = runCli({"duty", "delete", "2027-01-20T19:00"}, dir.path());
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "veltrano-cli duty delete: no period of the rota starts at 2027-01-20T19:00\n");
    EXPECT_EQ(runCli({"duty", "list"}, dir.path()).lines().size(), 3);
}

TEST(CliDuty, ImportAddsTheValidPeriodsAndNamesEachRefusedOne)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("rota.csv");
    testsupport::writeBytes(csv, "start;end;note\n"
                                 "12-01-2027 19:00;13-01-2027 08:00;one\n"
                                 "13-01-2027 07:00;13-01-2027 09:00;clash\n"
                                 "20-01-2027 19:00;21-01-2027 8:00;bad\n"
                                 "2027-02-03T19:00;2027-02-04T08:00;two\n");
    const QString refusals = "veltrano-cli duty import: line 3: it overlaps the period 2027-01-12T19:00 to "
                             "2027-01-13T08:00 of line 2\n"
                             "veltrano-cli duty import: line 4: \"21-01-2027 8:00\" is not a date and time "
                             "(dd-MM-yyyy HH:MM or YYYY-MM-DDTHH:MM)\n";
    const QStringList added = {"add\t2027-01-12T19:00\t2027-01-13T08:00\tone",
                               "add\t2027-02-03T19:00\t2027-02-04T08:00\ttwo"};

    // With any refused line the import exits 1 but still adds the valid ones; --dry-run prints the
    // same lines and writes nothing, not even the database.
    const CliRun dry = runCli({"duty", "import", csv, "--dry-run"}, dir.path());
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(dry.lines(), added);
    EXPECT_EQ(dry.err, refusals);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("duty.db")));

    const CliRun run = runCli({"duty", "import", csv}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.lines(), added);
    EXPECT_EQ(run.err, refusals);
    EXPECT_EQ(
        runCli({"duty", "list"}, dir.path()).lines(),
        QStringList({"2027-01-12T19:00\t2027-01-13T08:00\tone", "2027-02-03T19:00\t2027-02-04T08:00\ttwo"}));

    // The same periods again change nothing and refuse nothing.
    testsupport::writeBytes(csv, "2027-01-12T19:00,2027-01-13T08:00,one\n");
    // Here commas separate the fields and there is no header; a period already in the rota is
    // reported as keep and is not an error.
    const CliRun repeat = runCli({"duty", "import", csv}, dir.path());
    EXPECT_EQ(repeat.status, 0) << repeat.err.toStdString();
    EXPECT_EQ(repeat.lines(), QStringList({"keep\t2027-01-12T19:00\t2027-01-13T08:00\tone"}));
}

TEST(CliDuty, ImportsACalendarInLocalTime)
{
    QTemporaryDir dir;
    const QString ics = dir.filePath("garde.ics");
    testsupport::writeBytes(ics,
                            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                            "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20270112T180000Z\r\nDTEND:20270113T070000Z\r\n"
                            "SUMMARY:nuit\r\nEND:VEVENT\r\n"
                            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270123\r\n"
                            "DTEND;VALUE=DATE:20270125\r\nSUMMARY:week-end\r\nRRULE:FREQ=MONTHLY;COUNT=3\r\n"
                            "END:VEVENT\r\nEND:VCALENDAR\r\n");
    // Paris is one hour ahead of UTC in winter, so 18:00Z becomes 19:00 and 07:00Z 08:00; the
    // all-day event runs from midnight to midnight, and its monthly rule with a count of 3 gives
    // three periods.
    const CliRun run = inParis({"duty", "import", ics, "--at", "2027-01-01T00:00"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines(), QStringList({"add\t2027-01-12T19:00\t2027-01-13T08:00\tnuit",
                                        "add\t2027-01-23T00:00\t2027-01-25T00:00\tweek-end",
                                        "add\t2027-02-23T00:00\t2027-02-25T00:00\tweek-end",
                                        "add\t2027-03-23T00:00\t2027-03-25T00:00\tweek-end"}));
}

TEST(CliDuty, ADamagedRotaIsRefusedByEveryAction)
{
    QTemporaryDir dir;
    testsupport::writeBytes(dir.filePath("duty.db"), "not sqlite at all, just text that is long enough");
    // Every action must open the rota before anything else: even an import of a file that does not
    // exist reports the damaged rota.
    const QString reason = QDir(dir.path()).filePath("duty.db") + ": not a rota file\n";
    const QList<QStringList> actions = {{"list"},
                                        {"next"},
                                        {"add", "2027-01-12T19:00", "2027-01-13T08:00"},
                                        {"delete", "2027-01-12T19:00"},
                                        {"import", dir.filePath("none.csv")}};
    for (const QStringList &action : actions) {
        const CliRun run = runCli(QStringList{"duty"} + action, dir.path());
        EXPECT_EQ(run.status, 1) << action.join(' ').toStdString();
        EXPECT_EQ(run.err, "veltrano-cli duty " + action.first() + ": " + reason)
            << action.join(' ').toStdString();
    }
    // No action may repair or overwrite the damaged file.
    EXPECT_EQ(testsupport::readBytes(dir.filePath("duty.db")),
              "not sqlite at all, just text that is long enough");
}

} // namespace
