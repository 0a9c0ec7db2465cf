/*
 * Loads the week's opening hours from a snapshot of the settings file and fails with the first
 * field that cannot be sent. Otherwise it prints the hours text, then the timeness, timeStop and
 * timeStart send fields, one per line.
 */
#include "app/settings/inifile.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "tools/cli/commands.h"

int runHours(CliContext &context, const CliArguments &)
{
    const WeekHours week = loadWeekHours(IniFile(context.home.settingsFile()).snapshot());
    if (const auto bad = firstUnsendableField(week)) {
        return context.fail(bad->message());
    }
    const WeekSendFields send = buildWeekSendFields(week);
    context.out << buildHoursText(week) << '\n'
                << send.timeness << '\n'
                << send.timeStop << '\n'
                << send.timeStart << '\n';
    return CliOk;
}
