#pragma once

#include "app/programfiledialogs.h"
#include "app/settings/homefolder.h"
#include "program/programfilewriter.h"

#include <QObject>

#include <memory>
#include <utility>

class ScheduleHolder;
struct CrossChoice;

// Where the failure of a save is told: in an error box, or for a save that a
// start button asked for, on the status line.
enum class SaveReport { MessageBox, StatusLine };

// The six ways the main window saves and opens the program being edited
// (`CurrentProgram`) as a program file, with their dialogs and what follows an
// opening. Files and folders are taken relative to the home folder; nothing
// changes the process's current folder. A file that is refused changes
// nothing: the program, the settings, the pictures and the windows are only
// touched once the whole table has been read and checked.
//
// The main window owns one. It does not enable its own controls: it connects
// programRead for that.
class ProgramFileActions : public QObject
{
    Q_OBJECT

public:
    // `schedules` gives the schedule a save writes and takes the schedule and
    // brightness an opening reads; it lives as long as this object.
    ProgramFileActions(const HomeFolder &home, ProgramModel &programs, CrossChoice &crossChoice,
                       ScheduleHolder &schedules, QWidget *dialogParent,
                       std::unique_ptr<ProgramFileDialogs> dialogs = nullptr);
    ~ProgramFileActions() override;

    // Each returns true when a program was saved or opened; false when there
    // is no program being edited, the dialog was cancelled, or it failed (the
    // reason has been shown).

    // Save dialog in Data1 (normal) or Data2 (special); the opening hours are
    // read again before the table is written.
    bool saveProgramAs();
    // The dialogs to show from now on (tests answer them).
    void setDialogs(std::unique_ptr<ProgramFileDialogs> dialogs) { m_dialogs = std::move(dialogs); }

    // Save dialog in `folder` (such as "Data1/HD", see programClassFolder).
    bool saveProgramToFolder(const QString &folder, SaveReport report = SaveReport::MessageBox);
    // No dialog: the table `tableName` in `folder` (the send history's "temp").
    bool saveProgramToHistory(const QString &folder, const QString &tableName);
    // Open dialog in Data1 or Data2; the schedule of a normal program becomes
    // the opening hours.
    bool openProgram();
    // What an opening puts the file's items into: the program as it is (the
    // items past the file's keep nothing but their slots), or the program
    // cleared first, date windows included (the Guide button). Either way the
    // program is only touched once the file has been read and checked.
    enum class ReadInto { Program, ClearedProgram };

    // Open dialog in `folder`; the schedule becomes the opening hours (normal
    // program) or the special periods (special program).
    bool openProgramFromFolder(const QString &folder, ReadInto into = ReadInto::Program);
    // No dialog: the table of that file name in "temp" of the home folder;
    // the schedule of a normal program becomes the opening hours.
    bool openHistoryProgram(const QString &historyPath);

signals:
    // `program` was opened and is now current in both lists: the main window
    // enables the program list area, the brightness buttons and the kind
    // buttons 1 to 5, and the preview and send buttons of `program` while
    // disabling those of the other program.
    void programRead(Program program);
    // The failure of a save asked for with SaveReport::StatusLine.
    void statusMessage(const QString &text);

private:
    enum class ScheduleTo { NormalProgramOnly, EitherProgram };

    bool save(const QString &path, SaveReport report);
    bool open(const QString &path, ScheduleTo scheduleTo, ReadInto into = ReadInto::Program);
    void handOverSchedule(Program program, const QString &scheduleText, ScheduleTo scheduleTo);
    QString folderOf(const QString &relative) const;
    ProgramFileContext writeContext(Program program) const;

    HomeFolder m_home;
    ProgramModel &m_programs;
    CrossChoice &m_crossChoice;
    ScheduleHolder &m_schedules;
    QWidget *m_dialogParent;
    std::unique_ptr<ProgramFileDialogs> m_dialogs;
};
