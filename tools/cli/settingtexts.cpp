#include "tools/cli/settingtexts.h"

#include "app/settings/homefolder.h"
#include "app/settings/inifile.h"
#include "link/settingcommands.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"
#include "tools/cli/settingoptions.h"

#include <QDate>

namespace {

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
    return buildSpecialTimeness(periods).toLatin1();
}

} // namespace

std::optional<QByteArray> scheduleTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    const auto weekFields = [&] { return buildWeekSendFields(loadWeekHours(settings)); };
    switch (request.kind) {
    case SettingKind::Hours:
        if (request.program == ProgramKind::Special)
            return specialTimeness(settings, error);
        return weekFields().timeness.toLatin1();
    case SettingKind::SwitchOff:
        return weekFields().timeStop.toLatin1();
    case SettingKind::SwitchOn:
        return weekFields().timeStart.toLatin1();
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
