/*
 * Saves and opens the program being edited as table files under the home folder, through a
 * ProgramFileDialogs that can be exchanged. Each public entry checks that a program is current,
 * gets a path by dialog or by name, and goes on to save or open. save writes the model with the
 * matching program's schedule and the synchronise choice, and reports a failure in a box or on the
 * status line. open reads the file into a staged copy first, then applies it, hands the schedule
 * over, shows the brightness and emits programRead. Problems found while applying are shown only
 * after the program has been opened.
 */
#include "app/programfileactions.h"

#include "app/scheduleholder.h"
#include "link/crossselection.h"
#include "program/programfields.h"
#include "program/programfilereader.h"
#include "program/programfolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name typed without an extension is a ".db" table.
QString withTableSuffix(const QString &path)
{
    // "show" becomes "show.db"; "show.txt" and "a.db" are kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".db") : path;
}

QString shown(const QString &path)
{
    // Paths in messages use the platform's separators.
    return QDir::toNativeSeparators(path);
}

} // namespace

// Without given dialogs the Qt dialogs are used, so m_dialogs is set once construction ends.
ProgramFileActions::ProgramFileActions(const HomeFolder &home, ProgramModel &programs,
                                       CrossChoice &crossChoice, ScheduleHolder &schedules,
                                       QWidget *dialogParent, std::unique_ptr<ProgramFileDialogs> dialogs)
    : QObject(dialogParent)
    , m_home(home)
    , m_programs(programs)
    , m_crossChoice(crossChoice)
    , m_schedules(schedules)
    , m_dialogParent(dialogParent)
    , m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<QtProgramFileDialogs>())
{
}

ProgramFileActions::~ProgramFileActions() = default;

QString ProgramFileActions::folderOf(const QString &relative) const
{
    return m_home.file(relative);
}

bool ProgramFileActions::saveProgramAs()
{
    const Program program = m_programs.CurrentProgram;
    if (program == Program::None)
        return false;
    // The dialog starts in the program's own folder; an empty path means it was cancelled.
    const QString path = m_dialogs->chooseSaveFile(m_dialogParent, folderOf(programFolder(program)));
    if (path.isEmpty())
        return false;
    // The hours are reloaded before save reads the schedule text through writeContext.
    m_schedules.reloadHours();
    return save(withTableSuffix(path), SaveReport::MessageBox);
}

bool ProgramFileActions::saveProgramToFolder(const QString &folder, SaveReport report)
{
    if (m_programs.CurrentProgram == Program::None)
        return false;
    const QString path = m_dialogs->chooseSaveFile(m_dialogParent, folderOf(folder));
    // A cancelled dialog saves nothing and returns false without calling save.
    return !path.isEmpty() && save(withTableSuffix(path), report);
}

bool ProgramFileActions::saveProgramToHistory(const QString &folder, const QString &tableName)
{
    if (m_programs.CurrentProgram == Program::None)
        return false;
    // The table name is joined to the folder with no dialog; ".db" is added when the name has no
    // suffix.
    return save(withTableSuffix(QDir(folderOf(folder)).filePath(tableName)), SaveReport::MessageBox);
}

bool ProgramFileActions::openProgram()
{
    if (m_programs.CurrentProgram == Program::None)
        return false;
    const QString path =
        m_dialogs->chooseOpenFile(m_dialogParent, folderOf(programFolder(m_programs.CurrentProgram)));
    // Only a normal program takes the file's schedule; a special program's schedule is not handed
    // over.
    return !path.isEmpty() && open(path, ScheduleTo::NormalProgramOnly);
}

// The chosen file is read where it is: the dialog may have left its starting
// folder, and reading a file of that name from the starting folder instead
// would open another program, or none.
bool ProgramFileActions::openProgramFromFolder(const QString &folder, ReadInto into)
{
    if (m_programs.CurrentProgram == Program::None)
        return false;
    const QString path = m_dialogs->chooseOpenFile(m_dialogParent, folderOf(folder));
    return !path.isEmpty() && open(path, ScheduleTo::EitherProgram, into);
}

// A history record names its table with the path it had when it was made,
// possibly on another computer: only the file name counts.
bool ProgramFileActions::openHistoryProgram(const QString &historyPath)
{
    if (m_programs.CurrentProgram == Program::None)
        return false;
    const QString name = programfields::fileNamePart(historyPath);
    // Whatever folder the record named, the file is looked for in temp of the home folder.
    return open(QDir(folderOf(QStringLiteral("temp"))).filePath(name), ScheduleTo::NormalProgramOnly);
}

ProgramFileContext ProgramFileActions::writeContext(Program program) const
{
    // The special program saves its special hours text, the normal program the opening hours text.
    const QString schedule =
        program == Program::Special ? m_schedules.specialHoursText() : m_schedules.hoursText();
    return ProgramFileContext{m_home, schedule, m_crossChoice.synchronise};
}

bool ProgramFileActions::save(const QString &path, SaveReport report)
{
    const Program program = m_programs.CurrentProgram;
    const Result<void> saved = saveProgramFile(path, m_programs, program, writeContext(program));
    if (saved)
        return true;
    const QString message =
        QStringLiteral("The program could not be saved as %1: %2").arg(shown(path), saved.error().message);
    // The report decides where the message goes; either way false is returned.
    switch (report) {
    case SaveReport::MessageBox:
        m_dialogs->showError(m_dialogParent, message);
        break;
    case SaveReport::StatusLine:
        emit statusMessage(message);
        break;
    }
    return false;
}

bool ProgramFileActions::open(const QString &path, ScheduleTo scheduleTo, ReadInto into)
{
    const Program program = m_programs.CurrentProgram;
    // readProgramFile only stages the file; a failure returns before clearProgram or
    // applyProgramFile touch the model.
    const Result<StagedProgram> read = readProgramFile(path, m_programs, program, m_home);
    if (!read) {
        m_dialogs->showError(
            m_dialogParent,
            QStringLiteral("The program %1 cannot be opened: %2").arg(shown(path), read.error().message));
        return false;
    }
    const StagedProgram &staged = *read;
    if (into == ReadInto::ClearedProgram)
        m_programs.clearProgram(program);
    const QStringList problems = applyProgramFile(staged, m_programs, m_home);
    // A file with no items keeps the synchronise choice and the schedule as they were, but
    // brightness is still shown and programRead still emitted.
    if (!staged.items.isEmpty()) {
        m_crossChoice.synchronise = staged.isyesorno;
        handOverSchedule(program, staged.TimeSect, scheduleTo);
    }
    m_schedules.showBrightnessOf(programKindOf(program));
    emit programRead(program);
    // Problems do not fail the opening: they are shown and true is still returned.
    if (!problems.isEmpty()) {
        m_dialogs->showError(m_dialogParent, QStringLiteral("The program %1 was opened, but: %2")
                                                 .arg(shown(path), problems.join(QStringLiteral("; "))));
    }
    return true;
}

void ProgramFileActions::handOverSchedule(Program program, const QString &scheduleText, ScheduleTo scheduleTo)
{
    // A special program takes the schedule as its special periods only when opened from a folder
    // (EitherProgram).
    if (program == Program::Normal)
        m_schedules.restoreHours(scheduleText);
    else if (scheduleTo == ScheduleTo::EitherProgram)
        m_schedules.restoreSpecialPeriods(scheduleText);
}
