/*
 * Builds the Latin-1 schedule texts for the hours, switch-off and switch-on requests from the home
 * folder's settings file. Before anything is built, each text checks its fields and refuses with
 * the message of the first field that cannot be sent. hoursTextFor picks the special-periods path
 * or the week path by request.program. The switch texts load the week, check only their own two
 * fields, then take one member of the built send fields through a member pointer. Every call takes
 * a fresh snapshot of the settings file, so no state is kept between calls.
 */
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

// Turns an unsendable field into the failure every builder here returns, carrying that field's own
// message.
Failure<Error> refused(const UnsendableField &bad)
{
    return fail(bad.message());
}

Result<QByteArray> specialTimeness(const IniValues &settings)
{
    const QDate today = QDate::currentDate();
    // Today's date is read once and given both to the periods and to the loader, so both work from
    // the same day even if midnight passes between the calls.
    SpecialPeriods periods = SpecialPeriods::startingOn(today);
    // A load error is passed on unchanged, before any field is checked.
    if (const Result<void> loaded = loadSpecialPeriods(settings, today, periods); !loaded)
        return Failure{loaded.error()};
    if (const auto bad = firstUnsendableField(periods))
        return refused(*bad);
    return buildSpecialTimeness(periods).toLatin1();
}

Result<QByteArray> weekTimeness(const WeekHours &week)
{
    // Days run from 1 to WeekHours::Days inclusive, and each is checked for every field index from
    // 0 to FieldsPerDay - 1; the first unsendable field ends the whole check.
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
            if (const auto bad = unsendableDayField(week, day, static_cast<DayField>(i)))
                return refused(*bad);
        }
    }
    // All the send fields are built, but only their timeness text is kept.
    return buildWeekSendFields(week).timeness.toLatin1();
}

// The switch-off or switch-on text: only its own two fields reach its frame.
Result<QByteArray> switchText(const WeekHours &week, std::initializer_list<SwitchOffField> fields,
                              QString WeekSendFields::*text)
{
    // Only the listed fields are checked, so a bad field elsewhere in the week does not block this
    // text.
    for (const SwitchOffField field : fields) {
        if (const auto bad = unsendableSwitchOffField(week, field))
            return refused(*bad);
    }
    // text points to a member of WeekSendFields: timeStop for switch-off, timeStart for switch-on.
    return (buildWeekSendFields(week).*text).toLatin1();
}

WeekHours storedWeek(const HomeFolder &home)
{
    return loadWeekHours(IniFile(home.settingsFile()).snapshot());
}

} // namespace

Result<QByteArray> hoursTextFor(const SettingRequest &request, const HomeFolder &home)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    // Special reads the special periods; any other program reads the week hours.
    if (request.program == ProgramKind::Special)
        return specialTimeness(settings);
    return weekTimeness(loadWeekHours(settings));
}

// The request is not read; only the stored week decides the text.
Result<QByteArray> switchOffTextFor(const SettingRequest &, const HomeFolder &home)
{
    return switchText(storedWeek(home), {SwitchOffField::CloseHour, SwitchOffField::CloseMinute},
                      &WeekSendFields::timeStop);
}

Result<QByteArray> switchOnTextFor(const SettingRequest &, const HomeFolder &home)
{
    return switchText(storedWeek(home), {SwitchOffField::RestartHour, SwitchOffField::RestartMinute},
                      &WeekSendFields::timeStart);
}
