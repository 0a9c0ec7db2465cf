/*
 * Checks the history commands against records that historyfixture writes into a temporary home
 * folder. list prints each record newest first, each followed by one tab-led line per cross. show
 * prints every stored value of one record as Table.Column, a tab and the value. Unknown record ids
 * give status 1, wrong arguments status 2, and both print nothing on standard output.
 */
#include "tests/program/historyfixture.h"
#include "tests/support/clirun.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using historyfixture::at;
using historyfixture::send;

TEST(CliHistory, ListPrintsTheRecordsNewestFirstEachWithItsCrosses)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    EXPECT_EQ(runCli({"history", "list"}, home.root()).out, ""); // no history yet
    EXPECT_FALSE(QFileInfo::exists(home.file("history.db")));    // and none made by looking

    // This record's cross line ends in 0, against -1 on the cross lines of the other record.
    SendHistoryEntry clock = send(PendingSendKind::Clock, Program::Normal, at(1), {"FP010-0001"});
    clock.synchronised = false;
    historyfixture::record(home, clock);
    historyfixture::record(home, send(PendingSendKind::Program, Program::Special, at(2)));

    const CliRun run = runCli({"history", "list"}, home.root());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Record 2 is printed first; each record line is its id, a number, the time and the name, and
    // the cross lines under it start with a tab.
    EXPECT_EQ(run.out, "2\t5\t2026-03-02 07:05:09\tProgramme de garde\n"
                       "\tLD010-0006\t-1\t-1\n"
                       "\tLD010-0007\t-1\t-1\n"
                       "1\t0\t2026-03-01 07:05:09\tSET TIME\n"
                       "\tFP010-0001\t-1\t0\n");
}

TEST(CliHistory, ShowPrintsEveryValueOfARecordTableByTable)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    historyfixture::record(home, send(PendingSendKind::Program, Program::Normal, at(1), {"HD110-0002"}));

    const CliRun run = runCli({"history", "show", "1"}, home.root());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.lines();
    // The program copy of record 1 sits under temp/ in the home folder, written with the
    // platform's separators.
    const QString path = QDir::toNativeSeparators(home.file("temp/1.db"));
    EXPECT_EQ(
        lines,
        (QStringList{"List.Bianhao\t1", "List.ID\t4", "List.Datatime\t2026-03-01 07:05:09",
                     "List.Name\tProgramme dete", "Bright.ID\t1", "Bright.Bright\t3", "Bright.Brightauto\t2",
                     "NormalTimePeriod.ID\t1", "NormalTimePeriod.time1\thours-text", "Program.ID\t1",
                     "Program.Path\t" + path, "Sn.ID\t1", "Sn.Sn\tHD110-0002", "Sn.SnSelect\t-1",
                     "Sn.Master\t-1", "SYNtime.ID\t1", "SYNtime.Datatimes\t" + historyLocalTimeText(at(1))}));
}

TEST(CliHistory, UnknownRecordsAndWrongArgumentsAreRefused)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    struct Case {
        QStringList arguments;
        int status;
        QString error;
    };
    const QList<Case> cases = {
        {{"history", "show", "7"}, 1, "veltrano-cli history show: there is no record 7\n"},
        {{"history", "show", "x"}, 2, ""},
        {{"history", "show"}, 2, ""},
        {{"history", "list", "1"}, 2, ""},
        {{"history"}, 2, ""},
    };
    for (int pass = 0; pass < 2; ++pass) { // without a history, then with one
        for (const Case &test : cases) {
            const CliRun run = runCli(test.arguments, home.root());
            EXPECT_EQ(run.status, test.status) << test.arguments.join(' ').toStdString();
            // Usage errors are checked by status only; their text comes from usageError.
            if (!test.error.isEmpty()) {
                EXPECT_EQ(run.err, test.error);
            }
            // Neither a refused show nor a usage error writes anything to standard output.
            EXPECT_TRUE(run.out.isEmpty());
        }
        // After the first pass this writes record 1, so in the second pass show 7 still names no
        // record.
        historyfixture::record(home, send(PendingSendKind::Clock));
    }
}

} // namespace
