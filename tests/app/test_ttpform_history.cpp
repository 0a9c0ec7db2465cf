/*
 * Tests how the main window records sends into the history and brings them back: from the history
 * window's Repeat button, from text commands, and through historySendOf for a single record. The
 * fixture builds a temporary home, a started editor and a shown Ttpform, in member order.
 * sendOfEditor fills an entry with the brightness stored in the settings and the hours texts of
 * the time windows, the way a real send fills it. record stores that entry through the editor's
 * history recorder. repeatNewest presses Repeat while a modal script closes every window the send
 * opens, so nothing is ever sent.
 */
#include "app/editorwindows.h"
#include "app/historyrestore.h"
#include "app/sendaction.h"
#include "app/settings/inifile.h"
#include "app/ttpform.h"
#include "program/historydatabase.h"
#include "program/programtable.h"
#include "schedule/specialhourstext.h"
#include "tests/app/startededitor.h"
#include "tests/program/historyfixture.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmhistory.h"
#include "ui/tfrmnewbright.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using historyfixture::at;

class MainWindowHistoryTest : public ::testing::Test
{
protected:
    // Members are built in declaration order (dir, home, editor, window), each from the one
    // before, and show() runs only once all four exist.
    MainWindowHistoryTest() { window.show(); }

    // What the send hands the history for a send of the editor's values.
    SendHistoryEntry sendOfEditor(PendingSendKind kind, Program program, QDateTime time = at(1))
    {
        SendHistoryEntry entry = historyfixture::send(kind, program, std::move(time));
        // The brightness is read from the settings file as it is now. The special keys are used
        // for the special program and the normal keys otherwise, so later changes to the settings
        // do not alter this entry.
        const BrightnessChoice brightness =
            loadBrightnessChoice(IniFile(home.settingsFile()).snapshot(),
                                 program == Program::Special ? ProgramKind::Special : ProgramKind::Normal);
        entry.brightAutomatic = brightness.automatic;
        entry.brightLevel = brightness.level;
        entry.hoursText = window.windows().timeForm()->hoursText();
        entry.specialHoursText = window.windows().newTime()->specialHoursText();
        return entry;
    }

    void record(const SendHistoryEntry &entry)
    {
        const Result<void> recorded = editor.historyRecorder().record(entry);
        ASSERT_TRUE(recorded) << recorded.error().message.toStdString();
    }

    void setSettings(const QByteArray &ini)
    {
        testsupport::writeBytes(home.settingsFile(), ini);
        // The time form reloads after the file changes, so hoursText() reflects the new settings
        // rather than the values loaded at start.
        window.windows().timeForm()->loadEditor();
    }

    // A program of `count` time items as the program being edited.
    void makeProgram(Program program, int count)
    {
        ProgramModel &programs = editor.programs();
        // The program is made current and emptied before it is filled, so count is the exact
        // number of items. Each item is committed before the next one is created.
        programs.CurrentProgram = program;
        programs.clearProgram(program);
        for (int item = 0; item < count; ++item) {
            ASSERT_NE(programs.createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
            programs.commitPending();
        }
    }

    // Repeat on the newest record of the history window. The send it starts
    // shows its windows modally; each is closed unanswered, so nothing is
    // sent. Returns the windows shown, in order.
    QStringList repeatNewest()
    {
        // The script is started before the click, because the send's windows appear modally during
        // the click and would otherwise block it. stop() ends the script before its list is read.
        windowtesting::ModalScript closeEveryWindow;
        window.windows().historyWindow()->show();
        windowtesting::clickChild(window.windows().historyWindow(), "btnRepeat");
        closeEveryWindow.stop();
        return closeEveryWindow.shown;
    }

    QString setting(const char *section, const char *key)
    {
        // The dash default tells a missing key apart from an empty value.
        return IniFile(home.settingsFile()).readString(section, key, "-");
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    StartedEditor editor{home};
    Ttpform window{editor, QString()};
};

TEST_F(MainWindowHistoryTest, TheMenuAndTheTextCommandsShowTheHistory)
{
    TfrmHistory *history = window.windows().historyWindow();
    ASSERT_TRUE(window.findChild<QAction *>("mniHistory")->isEnabled());
    window.findChild<QAction *>("mniHistory")->trigger();
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(window.isHistoryShowing());

    // Closing the window makes isHistoryShowing false again; a HistoryShow anywhere in the text
    // then reopens the window.
    history->close();
    EXPECT_FALSE(window.isHistoryShowing());
    window.receiveTextCommand("please HistoryShow");
    EXPECT_TRUE(history->isVisible());
}

TEST_F(MainWindowHistoryTest, TheEditorsSendsAreListedUnderTheCaptionsTheUserSees)
{
    window.windows().historyWindow()->show();
    record(sendOfEditor(PendingSendKind::Clock, Program::Normal, at(1)));
    record(sendOfEditor(PendingSendKind::Brightness, Program::Normal, at(2)));
    record(sendOfEditor(PendingSendKind::OpeningHours, Program::Normal, at(3)));
    windowtesting::saveScreenshot(*window.windows().historyWindow(), "history-three-sends");
    makeProgram(Program::Normal, 2);
    record(sendOfEditor(PendingSendKind::Program, Program::Normal, at(4)));

    const QAbstractItemModel *grid =
        window.windows().historyWindow()->findChild<QTableView *>("grdHistory")->model();
    QStringList names;
    // Column 3 holds the caption. The rows come newest first: the program send at at(4) tops the
    // list and the clock send at at(1) is last.
    for (int row = 0; row < grid->rowCount(); ++row)
        names.append(grid->index(row, 3).data().toString());
    EXPECT_EQ(names, (QStringList{"Normal program", "Heures douverture", "frmNewBright", "SET TIME"}));
    // The program send also keeps a copy of the program table under temp, and here that copy holds
    // the two items made above.
    const Result<QList<programtable::Row>> copy = programtable::readTable(home.file("temp/4.db"));
    ASSERT_TRUE(copy) << copy.error().message.toStdString();
    EXPECT_EQ(copy->size(), 2);
}

TEST_F(MainWindowHistoryTest, RepeatingABrightnessOrHoursRecordRestoresItsValuesAndSendsThroughItsWindow)
{
    // The send records brightauto 2 and bright 3. The settings are then changed to 1 and 1, so
    // reading back "23" proves the repeat restored them.
    setSettings("[time]\nstarth1.1=08\n[bright]\nbrightauto=2\nbright=3\n");
    const QString sentHours = window.windows().timeForm()->hoursText();
    record(sendOfEditor(PendingSendKind::Brightness, Program::Normal, at(1)));
    setSettings("[bright]\nbrightauto=1\nbright=1\n");
    // The first window the repeat shows is the brightness window, through which it sends; the
    // history window is closed by the repeat.
    EXPECT_EQ(repeatNewest().value(0), "frmNewBright");
    EXPECT_FALSE(window.windows().historyWindow()->isVisible());
    EXPECT_EQ(setting("bright", "brightauto") + setting("bright", "bright"), "23");

    setSettings("[time]\nstarth1.1=08\n");
    record(sendOfEditor(PendingSendKind::OpeningHours, Program::Normal, at(2)));
    setSettings("");
    // Empty settings must change hoursText first, otherwise a matching text after the repeat would
    // prove nothing.
    ASSERT_NE(window.windows().timeForm()->hoursText(), sentHours);
    EXPECT_EQ(repeatNewest().value(0), "timeForm");
    EXPECT_EQ(window.windows().timeForm()->hoursText(), sentHours);
    EXPECT_EQ(setting("time", "starth1.1"), "08");
}

TEST_F(MainWindowHistoryTest, RepeatingAFullSendBringsBackItsProgramScheduleAndBrightness)
{
    struct Case {
        Program program;
        const char *automaticKey;
        const char *levelKey;
    };
    // Normal and special programs keep their brightness under different keys; each case sets both
    // values to 2.
    for (const Case &test :
         {Case{Program::Normal, "brightauto", "bright"}, Case{Program::Special, "Sbrightauto", "Sbright"}}) {
        SCOPED_TRACE(test.program == Program::Normal ? "normal" : "special");
        setSettings(QByteArray("[time]\nstarth1.1=08\n[bright]\n") + test.automaticKey + "=2\n" +
                    test.levelKey + "=2\n");
        // The special hours are set from a period starting on one date and changed to another date
        // before the repeat, so the restored text can be told apart.
        window.windows().newTime()->restoreFromText(
            buildSpecialHoursText(SpecialPeriods::startingOn(QDate(2031, 5, 1))));
        const QString hours = window.windows().timeForm()->hoursText();
        const QString special = window.windows().newTime()->specialHoursText();
        makeProgram(test.program, 3);
        record(sendOfEditor(PendingSendKind::Program, test.program, at(1)));

        // Everything the repeat restores is changed first: the settings are emptied, another
        // special period is set, both programs have one item, and no program is current.
        setSettings("");
        window.windows().newTime()->restoreFromText(
            buildSpecialHoursText(SpecialPeriods::startingOn(QDate(2032, 1, 1))));
        makeProgram(Program::Normal, 1);
        makeProgram(Program::Special, 1);
        editor.programs().CurrentProgram = Program::None;
        EXPECT_EQ(repeatNewest().value(0), "frmCrossList") << "the send asks for the crosses";

        // The recorded program becomes current again with its three items. The hours restored are
        // the ones belonging to that program: opening hours for normal, special hours for special.
        EXPECT_EQ(editor.programs().CurrentProgram, test.program);
        EXPECT_EQ(editor.programs().itemCount(test.program), 3);
        EXPECT_EQ(setting("bright", test.automaticKey) + setting("bright", test.levelKey), "22");
        if (test.program == Program::Normal)
            EXPECT_EQ(window.windows().timeForm()->hoursText(), hours);
        else
            EXPECT_EQ(window.windows().newTime()->specialHoursText(), special);
        EXPECT_FALSE(window.windows().historyWindow()->isVisible());
    }
}

TEST_F(MainWindowHistoryTest, ARecordWhoseCopyIsGoneLeavesTheProgramAsItWas)
{
    makeProgram(Program::Normal, 3);
    record(sendOfEditor(PendingSendKind::Program, Program::Normal));
    // Deleting the record's copy leaves the restore with nothing to read.
    ASSERT_TRUE(QFile::remove(home.file("temp/1.db")));
    makeProgram(Program::Special, 1);

    QString error;
    windowtesting::readNextMessage(error);
    // A failed restore changes nothing: the special program stays current, the normal program
    // keeps its three items, the history window stays open, and the message names the missing
    // copy.
    repeatNewest();
    EXPECT_TRUE(error.contains("1.db")) << error.toStdString();
    EXPECT_EQ(editor.programs().CurrentProgram, Program::Special);
    EXPECT_EQ(editor.programs().itemCount(Program::Normal), 3);
    EXPECT_TRUE(window.windows().historyWindow()->isVisible());
}

TEST_F(MainWindowHistoryTest, TextCommandsRestoreTheNewestProgramsWithoutSending)
{
    // Three program records are made: normal with 1 item at at(1), normal with 2 items at at(3),
    // special with 4 items at at(2). The expected counts of 2 and 4 take the later normal record.
    makeProgram(Program::Normal, 1);
    record(sendOfEditor(PendingSendKind::Program, Program::Normal, at(1)));
    makeProgram(Program::Normal, 2);
    record(sendOfEditor(PendingSendKind::Program, Program::Normal, at(3)));
    makeProgram(Program::Special, 4);
    record(sendOfEditor(PendingSendKind::Program, Program::Special, at(2)));
    struct Case {
        const char *command;
        int normalItems;
        int specialItems;
    };
    for (const Case &test :
         {Case{"CurrenShow0", 2, 0}, Case{"CurrenShow1", 0, 4}, Case{"ProgramShow", 2, 4}}) {
        SCOPED_TRACE(test.command);
        // Both programs are emptied before each command, so only what that command restores is
        // counted; ProgramShow restores both.
        editor.programs().clearProgram(Program::Normal);
        editor.programs().clearProgram(Program::Special);
        window.receiveTextCommand(test.command);
        EXPECT_EQ(editor.programs().itemCount(Program::Normal), test.normalItems);
        EXPECT_EQ(editor.programs().itemCount(Program::Special), test.specialItems);
        EXPECT_FALSE(window.windows().historyWindow()->isVisible());
        // These commands restore without starting a send, and the history window is not left
        // showing.
        EXPECT_FALSE(window.sendAction().isRunning());
    }
}

TEST(HistorySendOfARecord, TheRecordsKindChoosesTheSend)
{
    struct Case {
        const char *id;
        HistorySend send;
    };
    const QStringList crosses = {"LD010-0006", "LD010-0007"};
    // Record ids 0, 1, 2, 4 and 5 choose the send's kind and program. The crosses come from the
    // record, in its order.
    const QList<Case> cases = {
        {"0", {PendingSendKind::Clock, Program::Normal, crosses}},
        {"1", {PendingSendKind::Brightness, Program::Normal, crosses}},
        {"2", {PendingSendKind::OpeningHours, Program::Normal, crosses}},
        {"4", {PendingSendKind::Program, Program::Normal, crosses}},
        {"5", {PendingSendKind::Program, Program::Special, crosses}},
    };
    for (const Case &test : cases) {
        HistoryRecord record;
        record.id = test.id;
        record.crosses = {{"LD010-0006", true, false}, {"LD010-0007", true, false}};
        EXPECT_EQ(historySendOf(record), test.send) << test.id;
    }
}

// The way from a recorded clock send to the known-crosses window of its
// repeat: the record's own crosses, and only them, with the first ticked.
TEST(HistorySendOfARecord, ARepeatedClockRecordOffersExactlyItsThreeCrosses)
{
    // A target that restores nothing and only keeps the send that the history window asks for on
    // Repeat.
    class Repeated final : public HistoryRecordTarget
    {
    public:
        bool restoreRecord(const HistoryRecord &) override { return true; }
        void repeatRecord(const HistoryRecord &record) override { send = historySendOf(record); }
        std::optional<HistorySend> send;
    };
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    const QStringList crosses = {"LD010-0008", "LD010-0006", "LD010-0007"};
    historyfixture::record(home,
                           historyfixture::send(PendingSendKind::Clock, Program::Normal, at(2), crosses));
    historyfixture::record(
        home, historyfixture::send(PendingSendKind::Clock, Program::Normal, at(1), {"LD010-0009"}));
    Repeated target;
    TfrmHistory history(home, target);
    history.show();
    // Row 1 is the record with the three crosses, not the single-cross one, so a wrong row would
    // show up as a wrong list.
    history.findChild<QTableView *>("grdHistory")->selectRow(1);
    windowtesting::clickChild(&history, "btnRepeat");
    ASSERT_TRUE(target.send);
    EXPECT_EQ(target.send->kind, PendingSendKind::Clock);
    EXPECT_EQ(target.send->crosses, crosses);

    TfrmCrossList crossList(home);
    // The crosses handed in as LD010-0008, 0006, 0007 come out listed as 0006, 0007, 0008, with
    // only the top row ticked.
    crossList.openForHistory(target.send->crosses);
    const auto *list = crossList.findChild<QListWidget *>("lstCross");
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append((list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                    list->item(row)->text());
    EXPECT_EQ(rows, (QStringList{"[x] LD010-0006", "[ ] LD010-0007", "[ ] LD010-0008"}));
}

} // namespace
