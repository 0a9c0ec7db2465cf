#include "app/settings/inifile.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "tools/cli/commands.h"

int runHours(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print the opening hours as the editor loads them: the hours text, then the "
                       "weekly hours, switch-off and switch-on fields of a send."));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("hours"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty()) {
        context.err << "veltrano-cli hours: takes no arguments\n";
        return CliUsage;
    }
    const WeekHours week = loadWeekHours(IniFile(context.home.settingsFile()).snapshot());
    if (const auto bad = firstUnsendableField(week)) {
        context.err << "veltrano-cli hours: " << bad->message() << '\n';
        return CliFailed;
    }
    const WeekSendFields send = buildWeekSendFields(week);
    context.out << buildHoursText(week) << '\n'
                << send.timeness << '\n'
                << send.timeStop << '\n'
                << send.timeStart << '\n';
    return CliOk;
}
