/*
 * Builds and records the command line's send history entries. cliHistoryEntry reads the settings
 * of the home folder once and fills an entry with the stored brightness of the program's kind and
 * the week and special hours texts. recordCliSend hands that entry to a new HistoryRecorder from
 * cliHistoryRecorder, which names records with the built-in captions and message texts, and turns
 * a failed recording into a failure on the context.
 */
#include "tools/cli/clihistory.h"

#include "app/settings/inifile.h"
#include "program/historymessages.h"
#include "schedule/brightness.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"

#include <QDateTime>

std::unique_ptr<HistoryRecorder> cliHistoryRecorder(const CliContext &context,
                                                    HistoryRecorder::ProgramCopyWriter writeCopy)
{
    return std::make_unique<HistoryRecorder>(
        context.home, [] { return historyNames(HistoryCaptions{}, builtInMessageText); },
        std::move(writeCopy));
}

SendHistoryEntry cliHistoryEntry(const HomeFolder &home, PendingSendKind kind, Program program,
                                 const QStringList &crosses, bool synchronised)
{
    // One snapshot serves every load below, so the brightness and both hours texts come from the
    // same state of the settings file.
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.program = program;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = crosses;
    entry.synchronised = synchronised;
    // Any program other than Special takes the brightness stored for the Normal kind.
    const BrightnessChoice bright = loadBrightnessChoice(
        settings, program == Program::Special ? ProgramKind::Special : ProgramKind::Normal);
    entry.brightAutomatic = bright.automatic;
    entry.brightLevel = bright.level;
    entry.hoursText = buildHoursText(loadWeekHours(settings));
    const QDate today = QDate::currentDate();
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    // A date that does not read keeps today's.
    static_cast<void>(loadSpecialPeriods(settings, today, periods));
    entry.specialHoursText = buildSpecialHoursText(periods);
    return entry;
}

bool recordCliSend(CliContext &context, const SendHistoryEntry &entry,
                   HistoryRecorder::ProgramCopyWriter writeCopy)
{
    // The recorder lives only for this call, and the program copy writer is moved into it.
    if (const Result<void> recorded = cliHistoryRecorder(context, std::move(writeCopy))->record(entry);
        !recorded) {
        context.fail(recorded.error().message);
        return false;
    }
    return true;
}
