#include "app/settings/inifile.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/commands.h"

#include <QDate>

int runSpecial(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print the special periods as their window loads them today: the special "
                       "hours text, then the special periods field of a send."));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("special"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty()) {
        context.err << "veltrano-cli special: takes no arguments\n";
        return CliUsage;
    }
    SpecialPeriods periods = SpecialPeriods::startingOn(QDate::currentDate());
    const ScheduleResult loaded =
        loadSpecialPeriods(IniFile(context.home.settingsFile()).snapshot(), QDate::currentDate(), periods);
    if (!loaded) {
        context.err << "veltrano-cli special: " << loaded.message() << '\n';
        return CliFailed;
    }
    if (const auto bad = firstUnsendableField(periods)) {
        context.err << "veltrano-cli special: " << bad->message() << '\n';
        return CliFailed;
    }
    context.out << buildSpecialHoursText(periods) << '\n' << buildSpecialTimeness(periods) << '\n';
    return CliOk;
}
