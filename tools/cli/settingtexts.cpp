#include "tools/cli/settingtexts.h"

#include "app/settings/homefolder.h"
#include "app/settings/inifile.h"
#include "link/settingcommands.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/settingoptions.h"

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
                                     bool switchOff, QString *error)
{
    for (const SwitchOffField field : fields) {
        if (const auto bad = unsendableSwitchOffField(week, field))
            return refused(*bad, error);
    }
    const WeekSendFields send = buildWeekSendFields(week);
    return (switchOff ? send.timeStop : send.timeStart).toLatin1();
}

} // namespace

std::optional<QByteArray> scheduleTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    switch (request.kind) {
    case SettingKind::Hours:
        if (request.program == ProgramKind::Special)
            return specialTimeness(settings, error);
        return weekTimeness(loadWeekHours(settings), error);
    case SettingKind::SwitchOff:
        return switchText(loadWeekHours(settings), {SwitchOffField::CloseHour, SwitchOffField::CloseMinute},
                          true, error);
    case SettingKind::SwitchOn:
        return switchText(loadWeekHours(settings),
                          {SwitchOffField::RestartHour, SwitchOffField::RestartMinute}, false, error);
    case SettingKind::Clock:
    case SettingKind::Sync:
    case SettingKind::Brightness:
    case SettingKind::Config:
    case SettingKind::ConfigRead:
    case SettingKind::Block:
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        break;
    }
    if (error)
        *error = QStringLiteral("this setting has no schedule text");
    return std::nullopt;
}
