#include "tools/cli/clihistory.h"

#include "app/settings/inifile.h"
#include "schedule/brightness.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"

#include <QDateTime>

std::unique_ptr<SendHistoryRecorder> cliHistoryRecorder(const HomeFolder &)
{
    return nullptr; // no send history yet
}

SendHistoryEntry cliHistoryEntry(const HomeFolder &home, PendingSendKind kind, Program program,
                                 const QStringList &crosses, bool synchronised)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.program = program;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = crosses;
    entry.synchronised = synchronised;
    const BrightnessChoice bright = loadBrightnessChoice(
        settings, program == Program::Special ? ProgramKind::Special : ProgramKind::Normal);
    entry.brightAutomatic = bright.automatic;
    entry.brightLevel = bright.level;
    entry.hoursText = buildHoursText(loadWeekHours(settings));
    const QDate today = QDate::currentDate();
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    loadSpecialPeriods(settings, today, periods); // a date that does not read keeps today's
    entry.specialHoursText = buildSpecialHoursText(periods);
    return entry;
}

bool recordCliSend(CliContext &context, const SendHistoryEntry &entry)
{
    const std::unique_ptr<SendHistoryRecorder> recorder = cliHistoryRecorder(context.home);
    if (!recorder)
        return true;
    if (const std::optional<QString> error = recorder->record(entry)) {
        context.fail(QStringLiteral("the send could not be recorded in the history, so nothing was sent: ") +
                     *error);
        return false;
    }
    return true;
}
