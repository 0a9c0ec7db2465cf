#include "tools/cli/settingtexts.h"

#include "app/settings/homefolder.h"
#include "app/settings/inifile.h"
#include "link/settingcommands.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/settingkinds.h"

#include <QDate>

#include <initializer_list>

namespace {

std::optional<QByteArray> refused(const UnsendableField &bad, QString *error)
{
    if (error)
        *error = bad.message();
    return std::nullopt;
}

std::optional<QByteArray> specialTimeness(const IniValues &settings, QString *error)
{
    const QDate today = QDate::currentDate();
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    const ScheduleResult loaded = loadSpecialPeriods(settings, today, periods);
    if (!loaded) {
        if (error)
            *error = loaded.message();
        return std::nullopt;
    }
    if (const auto bad = firstUnsendableField(periods))
        return refused(*bad, error);
    return buildSpecialTimeness(periods).toLatin1();
}

std::optional<QByteArray> weekTimeness(const WeekHours &week, QString *error)
{
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
            if (const auto bad = unsendableDayField(week, day, static_cast<DayField>(i)))
                return refused(*bad, error);
        }
    }
    return buildWeekSendFields(week).timeness.toLatin1();
}

// The switch-off or switch-on text: only its own two fields reach its frame.
std::optional<QByteArray> switchText(const WeekHours &week, std::initializer_list<SwitchOffField> fields,
                                     QString WeekSendFields::*text, QString *error)
{
    for (const SwitchOffField field : fields) {
        if (const auto bad = unsendableSwitchOffField(week, field))
            return refused(*bad, error);
    }
    return (buildWeekSendFields(week).*text).toLatin1();
}

WeekHours storedWeek(const HomeFolder &home)
{
    return loadWeekHours(IniFile(home.settingsFile()).snapshot());
}

} // namespace

std::optional<QByteArray> hoursTextFor(const SettingRequest &request, const HomeFolder &home, QString *error)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    if (request.program == ProgramKind::Special)
        return specialTimeness(settings, error);
    return weekTimeness(loadWeekHours(settings), error);
}

std::optional<QByteArray> switchOffTextFor(const SettingRequest &, const HomeFolder &home, QString *error)
{
    return switchText(storedWeek(home), {SwitchOffField::CloseHour, SwitchOffField::CloseMinute},
                      &WeekSendFields::timeStop, error);
}

std::optional<QByteArray> switchOnTextFor(const SettingRequest &, const HomeFolder &home, QString *error)
{
    return switchText(storedWeek(home), {SwitchOffField::RestartHour, SwitchOffField::RestartMinute},
                      &WeekSendFields::timeStart, error);
}
