/*
 * Tests the opening and saving of program files through ProgramFileActions. A fake dialog layer
 * (FakeDialogs over a DialogLog) hands back the chosen paths and records start folders, dialog
 * kinds and errors. Real editor windows are built around a temporary home folder, so a save
 * captures the schedule, brightness and cross-synchronisation flag with the items, and an open
 * from a class folder restores them. Fixture members are constructed in declaration order, so each
 * may use those above it. The tests call the actions directly, then compare the program store, the
 * settings file, the signals and the files on disk.
 */
#include "app/editor.h"
#include "app/editorwindows.h"
#include "app/programfileactions.h"
#include "app/sendwindows.h"
#include "app/settings/inifile.h"
#include "link/crossselection.h"
#include "program/bmppicture.h"
#include "program/placeholderpicture.h"
#include "program/programtable.h"
#include "program/textpicturefiles.h"
#include "schedule/specialhourstext.h"
#include "tests/app/fakeprogramfiledialogs.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmnewbright.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Shared fixture. The actions object comes last because it needs the model, the cross choice, the
// schedule windows and the dialog log declared before it.
class ProgramFileActionsTest : public ::testing::Test
{
protected:
    ProgramFileActionsTest()
    {
        // The class folders pair a data set with a cross class (HD under Data1, GB under Data2).
        // temp receives the history tables.
        for (const char *folder : {"Data1/HD", "Data2/GB", "temp"})
            QDir(dir.path()).mkpath(folder);
        writeBlackPixelPicture(home.file("1.bmp"));
        timeForm.loadEditor(); // as at the start of a run
    }

    // Absolute path under the home folder, in the form the fake dialogs must return.
    QString homeFile(const QString &relative) const { return home.file(relative); }

    // A normal program of a time item and a text item with its pictures.
    void makeNormalProgram()
    {
        // createItem works on the program selected by CurrentProgram, so that is set first.
        programs.CurrentProgram = Program::Normal;
        // A created item stays pending until commitPending, so the time item lands at position 0
        // and the text item at position 1.
        ASSERT_NE(programs.createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
        programs.commitPending();
        ASSERT_NE(programs.createItem(TLedProgram::mbtext), ProgramModel::CreateOutcome::Refused);
        ProgramItem &text = programs.itemAt(Program::Normal, 1);
        text.datastring = QStringLiteral("Ouvert");
        // Each rendered model gets the text item's placeholder picture, so the program saved later
        // has all its pictures on disk.
        for (const QString &code : renderedModelCodes())
            writeTextPlaceholder(modelPictureFile(text.dirstr, code));
        programs.commitPending();
    }

    // Writes the settings file and reloads the time form, so both the file and the shown hours
    // hold the given ini before any action runs.
    void setSettings(const QByteArray &ini)
    {
        testsupport::writeBytes(home.settingsFile(), ini);
        timeForm.loadEditor();
    }

    // Removed with its contents when the fixture ends, so each test starts from an empty home
    // folder.
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    // The windows hold the schedule and the brightness, as in the editor (of
    // an editor never started: no link, no settings written).
    Editor editor{home};
    QMainWindow parent;
    EditorWindows windows{editor, parent};
    TtimeForm &timeForm = *windows.timeForm();
    TnewTime &newTime = *windows.newTime();
    TfrmNewBright &newBright = *windows.newBright();
    SendWindows schedules{windows, &parent};
    // The model draws new text pictures with writeTextPlaceholder, the same function
    // makeNormalProgram uses for the existing ones.
    ProgramModel programs{home.root(), &writeTextPlaceholder};
    // Its synchronise flag is stored with a saved program and comes back only through an open from
    // a folder.
    CrossChoice crossChoice;
    // FakeDialogs pops a path from answers for each dialog; with no answer left, the dialog counts
    // as cancelled.
    DialogLog log;
    ProgramFileActions actions{home,      programs, crossChoice,
                               schedules, &parent, std::make_unique<FakeDialogs>(log)};
    // Counts programRead emissions. The first argument of each emission is the Program that was
    // read into.
    QSignalSpy read{&actions, &ProgramFileActions::programRead};
};

// Saves with synchronisation on, then changes the settings, empties the program, clears the flag
// and deletes a picture. Each restored value therefore has to come from the file.
TEST_F(ProgramFileActionsTest, AProgramSavedToItsClassFolderOpensWithItsScheduleAndBrightness)
{
    // The saved file must carry hours starting at 08 and brightness index 3 in automatic mode 2.
    setSettings("[time]\nstarth1.1=08\n[bright]\nbrightauto=2\nbright=3\n");
    makeNormalProgram();
    crossChoice.synchronise = true;
    const QString currentFolder = QDir::currentPath();
    log.answers = {homeFile("Data1/HD/noon")};
    // Returns true only when the file was written. The dialog started in the class folder passed
    // here.
    ASSERT_TRUE(actions.saveProgramToFolder("Data1/HD"));
    EXPECT_EQ(log.startFolders, QStringList{homeFile("Data1/HD")});
    ASSERT_TRUE(QFileInfo::exists(homeFile("Data1/HD/noon.db"))); // a name without extension gets ".db"
    // Copy taken after the save, compared entry by entry with what the open restores.
    const ProgramStore before = programs.store(Program::Normal);

    // Another week, another brightness, an empty program: the file brings its own back.
    setSettings("[time]\nstarth1.1=10\n[bright]\nbrightauto=1\nbright=1\n");
    programs.clearProgram(Program::Normal);
    crossChoice.synchronise = false;
    // Deleting a rendered picture shows that the open writes the text item's pictures again.
    QFile::remove(homeFile("Texte.1_0_HD1.bmp"));
    log.answers = {homeFile("Data1/HD/noon.db")};
    // Unlike openProgram, an open from the class folder also restores the schedule, the brightness
    // and the synchronise flag.
    ASSERT_TRUE(actions.openProgramFromFolder("Data1/HD"));

    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).at(0).value<Program>(), Program::Normal);
    const ProgramStore &after = programs.store(Program::Normal);
    ASSERT_EQ(after.itemCount(), 2);
    for (int position = 0; position < 2; ++position)
        EXPECT_EQ(after.entryAt(position), before.entryAt(position)) << position;
    EXPECT_EQ(after.itemAt(1).datastring, "Ouvert");
    EXPECT_TRUE(QFileInfo::exists(homeFile("Texte.1_0_HD1.bmp")));
    EXPECT_TRUE(crossChoice.synchronise);
    // Both the shown hours and the settings file hold the saved 08, not the 10 written before
    // opening.
    EXPECT_EQ(timeForm.hoursText().left(2), "08");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("time", "starth1.1", ""), "08");
    // The saved index 3 and Normal kind replace the bright=1 written just before.
    EXPECT_EQ(newBright.shownIndex(), 3);
    EXPECT_EQ(newBright.programKind(), ProgramKind::Normal);
    EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join('\n').toStdString();
    // Neither the dialogs nor the file access may leave the process's current directory changed.
    EXPECT_EQ(QDir::currentPath(), currentFolder);
}

// Saves a Special program with its periods. openProgram then keeps the periods currently stored,
// while openProgramFromFolder replaces them with those of the file.
TEST_F(ProgramFileActionsTest, TheSpecialPeriodsFollowOnlyAnOpeningFromAFolder)
{
    programs.CurrentProgram = Program::Special;
    ASSERT_NE(programs.createItem(TLedProgram::mbdate), ProgramModel::CreateOutcome::Refused);
    programs.commitPending();
    SpecialPeriods periods = SpecialPeriods::startingOn(QDate(2031, 5, 1));
    // Period 6 gets a date of its own so that its settings key, SpecialTimeYear6, can be checked
    // after the open.
    periods.setDate(6, QDate(2031, 5, 9));
    ASSERT_TRUE(newTime.restoreFromText(buildSpecialHoursText(periods)));
    log.answers = {homeFile("Data2/GB/garde.db")};
    ASSERT_TRUE(actions.saveProgramToFolder("Data2/GB"));
    const QString saved = newTime.specialHoursText();

    // The stored periods move on; opening from the menu leaves them, opening
    // from the class folder brings the program's back.
    ASSERT_TRUE(
        newTime.restoreFromText(buildSpecialHoursText(SpecialPeriods::startingOn(QDate(2032, 2, 2)))));
    log.answers = {homeFile("Data2/GB/garde.db")};
    ASSERT_TRUE(actions.openProgram());
    // The menu open starts in Data2, one level above the class folder the file was saved in.
    EXPECT_EQ(log.startFolders.last(), homeFile("Data2"));
    EXPECT_NE(newTime.specialHoursText(), saved);
    log.answers = {homeFile("Data2/GB/garde.db")};
    ASSERT_TRUE(actions.openProgramFromFolder("Data2/GB"));
    EXPECT_EQ(newTime.specialHoursText(), saved);
    // The restored periods are also written back to the settings file.
    EXPECT_EQ(IniFile(home.settingsFile()).readString("time", "SpecialTimeYear6", ""), "09-05-2031");
    EXPECT_EQ(newBright.programKind(), ProgramKind::Special);
    // One programRead per successful open: the menu open and the folder open.
    EXPECT_EQ(read.size(), 2);
}

// A file that is not a program table is refused with an error. The program, settings, hours, flag
// and home-root files all stay as they were.
TEST_F(ProgramFileActionsTest, ARefusedFileChangesNothing)
{
    setSettings("[bright]\nbrightauto=2\nbright=2\n");
    makeNormalProgram();
    crossChoice.synchronise = true;
    const ProgramStore before = programs.store(Program::Normal);
    const QByteArray settings = testsupport::readBytes(home.settingsFile());
    const QString hours = timeForm.hoursText();
    // Listing taken before the open: a refused open must add no picture or other file to the home
    // root.
    const QStringList files = QDir(home.root()).entryList(QDir::Files);
    const QString bad = homeFile("Data1/HD/notes.db");
    // A plain text file with a .db name, so the refusal comes from the content and not from the
    // extension.
    testsupport::writeBytes(bad, "a shopping list\n");

    log.answers = {bad};
    EXPECT_FALSE(actions.openProgramFromFolder("Data1/HD"));
    EXPECT_EQ(log.errors, QStringList{"The program " + QDir::toNativeSeparators(bad) +
                                      " cannot be opened: not a program file"});
    EXPECT_EQ(read.size(), 0);
    const ProgramStore &after = programs.store(Program::Normal);
    ASSERT_EQ(after.itemCount(), 2);
    for (int position = 0; position < 2; ++position) {
        EXPECT_EQ(after.entryAt(position), before.entryAt(position));
        EXPECT_EQ(after.itemAt(position), before.itemAt(position));
    }
    EXPECT_EQ(testsupport::readBytes(home.settingsFile()), settings);
    EXPECT_EQ(timeForm.hoursText(), hours);
    EXPECT_TRUE(crossChoice.synchronise);
    EXPECT_EQ(QDir(home.root()).entryList(QDir::Files), files);
}

// By default a failed save shows the error dialog. With SaveReport::StatusLine the message goes to
// statusMessage instead.
TEST_F(ProgramFileActionsTest, AFailedSaveIsShownWhereItsOriginWantsIt)
{
    makeNormalProgram();
    QSignalSpy status(&actions, &ProgramFileActions::statusMessage);
    // Data3 is never created, so the save fails on the missing folder even though the dialog
    // started in Data1/HD.
    const QString nowhere = homeFile("Data3/FP/x.db");
    const QString expected = "The program could not be saved as " + QDir::toNativeSeparators(nowhere) +
                             ": the folder " + QDir::toNativeSeparators(homeFile("Data3/FP")) +
                             " does not exist";

    log.answers = {nowhere};
    EXPECT_FALSE(actions.saveProgramToFolder("Data1/HD"));
    EXPECT_EQ(log.errors, QStringList{expected});
    EXPECT_EQ(status.size(), 0);

    // Started by a start button: the status line.
    log.answers = {nowhere};
    EXPECT_FALSE(actions.saveProgramToFolder("Data1/HD", SaveReport::StatusLine));
    // Still only the first save's error: the status-line report opens no dialog.
    EXPECT_EQ(log.errors.size(), 1);
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), expected);
}

// With no program being edited, every action returns false before any dialog opens. With a
// program, the empty answer list cancels each dialog and nothing is written or read.
TEST_F(ProgramFileActionsTest, CancelledOrWithoutAProgramNothingHappens)
{
    EXPECT_FALSE(actions.saveProgramAs());
    EXPECT_FALSE(actions.openProgram());
    EXPECT_FALSE(actions.saveProgramToHistory("temp", "x"));
    EXPECT_FALSE(actions.openHistoryProgram("x.db"));
    EXPECT_TRUE(log.kinds.isEmpty()); // no program being edited: no dialog either

    makeNormalProgram();
    EXPECT_FALSE(actions.saveProgramToFolder("Data1/HD"));
    EXPECT_FALSE(actions.openProgramFromFolder("Data1/HD"));
    // One dialog per call, in call order. A cancel is not an error.
    EXPECT_EQ(log.kinds, (QStringList{"save", "open"}));
    EXPECT_TRUE(log.errors.isEmpty());
    EXPECT_EQ(read.size(), 0);
    EXPECT_EQ(QDir(homeFile("Data1/HD")).entryList(QDir::Files), QStringList());
}

// A history save writes temp/<name>.db. The history open uses only the file name of the recorded
// path, looks for it in temp, and opens no dialog.
TEST_F(ProgramFileActionsTest, HistoryTablesLiveInTempWhateverPathTheRecordNames)
{
    makeNormalProgram();
    ASSERT_TRUE(actions.saveProgramToHistory("temp", "20240305-101500"));
    ASSERT_TRUE(QFileInfo::exists(homeFile("temp/20240305-101500.db")));
    programs.clearProgram(Program::Normal);
    // A Windows-style absolute path pointing somewhere else; only its file name is kept.
    ASSERT_TRUE(actions.openHistoryProgram(R"(C:\Program Files\Vivi\temp\20240305-101500.db)"));
    EXPECT_EQ(programs.itemCount(Program::Normal), 2);
    EXPECT_TRUE(log.kinds.isEmpty());
}

// saveProgramAs reloads the hours from the settings file before writing. The table therefore
// carries 06 from the file rather than the hours loaded at construction.
TEST_F(ProgramFileActionsTest, SaveAsReloadsTheOpeningHoursFirst)
{
    makeNormalProgram();
    // The settings change behind the editor's back.
    testsupport::writeBytes(home.settingsFile(), "[time]\nstarth1.1=06\n");
    log.answers = {homeFile("Data1/early.db")};
    ASSERT_TRUE(actions.saveProgramAs());
    // With no class folder given, the dialog starts in the program folder Data1.
    EXPECT_EQ(log.startFolders, QStringList{homeFile("Data1")});
    const Result<QList<programtable::Row>> table = programtable::readTable(homeFile("Data1/early.db"));
    ASSERT_TRUE(table) << table.error().message.toStdString();
    // Row 0 is the time item; its time section begins with the reloaded hours.
    EXPECT_EQ((*table)[0][programtable::col::TimeSect].toString().left(4), "0600");
}

// Uses the real Qt dialogs. A scripted answer inspects the modal QFileDialog, selects a bare name
// and accepts it. The returned file has .db appended.
TEST(QtProgramFileDialogs, StartInTheFolderWithTheTableFilter)
{
    QTemporaryDir dir;
    QString folder;
    QStringList filters;
    // Runs when the next modal window opens, while chooseSaveFile is blocked in the dialog.
    windowtesting::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_TRUE(dialog);
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(QStringLiteral("week"));
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as the Save button does
    });
    QtProgramFileDialogs dialogs;
    const QString chosen = dialogs.chooseSaveFile(nullptr, dir.path());
    // absolutePath on both sides, so differences in separators or trailing slashes do not matter.
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{"*.db"});
    EXPECT_EQ(QFileInfo(chosen).fileName(), "week.db");
}

} // namespace
