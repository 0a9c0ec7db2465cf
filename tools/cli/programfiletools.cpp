/*
 * Brings a program file into a ProgramModel the way the editor opens one, and writes models back
 * out with saveProgramFile. openProgramFile is the shared path: it reads the file, applies it to
 * the model and the home folder, then hands the carried schedule text to restoreSchedule, which
 * stores it in the settings and returns the text the hours windows would then show.
 * copyProgramFile and writeDemoProgram each build their own model over the home folder's root, so
 * nothing is kept between calls. The demo takes its schedule from the settings through
 * storedSchedule, not from a file.
 */
#include "tools/cli/programfiletools.h"

#include "app/settings/inifile.h"
#include "program/itemkinds.h"
#include "program/placeholderpicture.h"
#include "program/programfilereader.h"
#include "program/programfilewriter.h"
#include "render/textrender.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"

namespace {

// Stores a schedule text in the settings as the hours windows do when a
// program is opened, and gives the text they then hold. A text that is not a
// schedule of the program stays as it is.
QString restoreSchedule(const HomeFolder &home, Program program, const QString &text, QStringList &warnings)
{
    // The edit is committed only after a schedule has been saved into it; the early returns below
    // skip the commit.
    IniFile::Edit edit{IniFile(home.settingsFile())};
    QString restored;
    if (program == Program::Normal) {
        const std::optional<WeekHours> week = parseHoursText(text);
        if (!week)
            return text;
        saveWeekHours(*week, edit);
        restored = buildHoursText(*week);
    } else {
        const SpecialRestore special = parseSpecialHoursText(text);
        // Only a full restore is stored. Any other outcome keeps the file's text, with the
        // parser's message added as a warning when it has one.
        if (special.outcome != SpecialRestore::Outcome::Restored) {
            if (!special.message.isEmpty())
                warnings.append(special.message);
            return text;
        }
        saveSpecialPeriods(special.periods, edit);
        restored = buildSpecialHoursText(special.periods);
    }
    // A failed commit is only a warning: the restored text is still returned, so the file still
    // opens.
    if (!edit.commit())
        warnings.append(QStringLiteral("the schedule could not be stored in %1").arg(home.settingsFile()));
    return restored;
}

// The schedule text of the home folder's settings, as the hours windows show it.
QString storedSchedule(const HomeFolder &home, Program program)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    if (program == Program::Normal)
        return buildHoursText(loadWeekHours(settings));
    const QDate today = QDate::currentDate();
    // The periods start on the current day before the stored settings are loaded over them.
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    // A date that does not read keeps today's.
    static_cast<void>(loadSpecialPeriods(settings, today, periods));
    return buildSpecialHoursText(periods);
}

void addItem(ProgramModel &model, const TextRenderContext &render, TLedProgram kind,
             const QString &text = QString())
{
    const auto outcome = kind == TLedProgram::mbAnimination
                             ? model.createAnimationItem(1, QStringLiteral("Animination 1"))
                             : model.createItem(kind);
    // A refused creation adds nothing, and the remaining demo items are still added.
    if (outcome == ProgramModel::CreateOutcome::Refused)
        return;
    // The new item is read back at the model's current program and item index. Only text kinds get
    // the given text and a rendered picture.
    ProgramItem &item = model.itemAt(model.CurrentProgram, model.CurrentItemIndex);
    if (isTextCode(item.nameint)) {
        item.datastring = text;
        RenderTextItem(item, render);
    }
    model.commitPending();
}

} // namespace

Result<OpenedProgram> openProgramFile(const HomeFolder &home, ProgramModel &model, Program program,
                                     const QString &in)
{
    // The current program is set before the read, because readProgramFile is given this same model
    // and program.
    model.CurrentProgram = program;
    const Result<StagedProgram> read = readProgramFile(in, model, program, home);
    if (!read)
        return fail(in + QStringLiteral(": ") + read.error().message);
    const StagedProgram &staged = *read;
    OpenedProgram outcome;
    outcome.warnings = applyProgramFile(staged, model, home);
    // The class comes from the first item's GBHDarray. An empty file leaves the model's class as
    // it was.
    if (!staged.items.isEmpty())
        model.setCrossClass(staged.items.first().item.GBHDarray);
    // restoreSchedule appends its own warnings after those from applyProgramFile.
    outcome.schedule = restoreSchedule(home, program, staged.TimeSect, outcome.warnings);
    outcome.isyesorno = staged.isyesorno;
    return outcome;
}

CopyOutcome copyProgramFile(const HomeFolder &home, Program program, const QString &in, const QString &out)
{
    ProgramModel model(home.root(), &writeTextPlaceholder);
    const Result<OpenedProgram> opened = openProgramFile(home, model, program, in);
    if (!opened)
        return {Failure{opened.error()}, {}};
    const Result<void> saved =
        saveProgramFile(out, model, program, ProgramFileContext{home, opened->schedule, opened->isyesorno});
    // A failed save still returns the read's warnings, with the failure prefixed by the output
    // path.
    if (!saved)
        return {fail(out + QStringLiteral(": ") + saved.error().message), opened->warnings};
    return {{}, opened->warnings};
}

Result<void> writeDemoProgram(const HomeFolder &home, Program program, int crossClass, const QString &out)
{
    ProgramModel model(home.root(), &writeTextPlaceholder);
    model.CurrentProgram = program;
    model.setCrossClass(crossClass);
    // The demo is for crosses of its own class: only the large class allows
    // the longer texts.
    const TextRenderContext render{home,
                                   crossClass == 2 ? ChosenCrosses::AllLarge : ChosenCrosses::SomeNotLarge};
    addItem(model, render, TLedProgram::mbAnimination);
    addItem(model, render, TLedProgram::mbtime);
    addItem(model, render, TLedProgram::mbdate);
    addItem(model, render, TLedProgram::mbtemp);
    addItem(model, render, TLedProgram::mbtext,
            program == Program::Special ? QStringLiteral("Pharmacie de garde")
                                        : QStringLiteral("Pharmacie ouverte"));
    // Only class 2 gets the two-line text, whose lines are split by a CR LF pair.
    if (crossClass == 2)
        addItem(model, render, TLedProgram::mbtext2, QStringLiteral("PHARMA\r\nOUVERT"));
    // The schedule is the one the settings hold at this moment, and isyesorno is written as false.
    return saveProgramFile(out, model, program,
                           ProgramFileContext{home, storedSchedule(home, program), false});
}
