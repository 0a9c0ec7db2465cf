/*
 * Loads the special opening periods starting today from a snapshot of the settings file. It fails
 * on a load error or on the first field that cannot be sent, and otherwise prints the special
 * hours text and its timeness line.
 */
#include "app/settings/inifile.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/commands.h"

#include <QDate>

int runSpecial(CliContext &context, const CliArguments &)
{
    SpecialPeriods periods = SpecialPeriods::startingOn(QDate::currentDate());
    const Result<void> loaded =
        loadSpecialPeriods(IniFile(context.home.settingsFile()).snapshot(), QDate::currentDate(), periods);
    if (!loaded)
        return context.fail(loaded.error().message);
    if (const auto bad = firstUnsendableField(periods))
        return context.fail(bad->message());
    context.out << buildSpecialHoursText(periods) << '\n' << buildSpecialTimeness(periods) << '\n';
    return CliOk;
}
