/*
 * Converts a week's opening hours to and from a fixed-length settings text, and builds the text
 * fields of a send. The settings text holds period 1's four fields for every day, then period 2's,
 * then one non-stop flag per day, the switch-off flag and the four switch-off fields.
 * parseHoursText reads the same layout back. The send fields instead hold each day's two periods
 * together and replace a non-stop day with a fixed text.
 */
#include "schedule/hourstext.h"

namespace {

// The fields of the two daily periods in text order: start hour, start minute, end hour, end
// minute.
constexpr DayField kPeriodFields[2][4] = {
    {DayField::S1h, DayField::S1m, DayField::E1h, DayField::E1m},
    {DayField::S2h, DayField::S2m, DayField::E2h, DayField::E2m},
};

constexpr SwitchOffField kSwitchOffFields[] = {SwitchOffField::CloseHour, SwitchOffField::CloseMinute,
                                               SwitchOffField::RestartHour, SwitchOffField::RestartMinute};

QChar flag(bool value)
{
    return value ? QLatin1Char('1') : QLatin1Char('0');
}

// A non-stop day runs from midnight to midnight.
const QString kNonStopDay = QStringLiteral("0000235923590000");
const QString kNotInUse = QStringLiteral("2400");

} // namespace

QString buildHoursText(const WeekHours &week)
{
    QString text;
    text.reserve(hourstext::Length);
    // Period-major: all days' first periods come before any second period.
    for (const auto &period : kPeriodFields) {
        for (int day = 1; day <= WeekHours::Days; ++day) {
            for (DayField field : period)
                text += padField(week.field(day, field));
        }
    }
    for (int day = 1; day <= WeekHours::Days; ++day)
        text += flag(week.nonStop(day));
    text += flag(week.switchOffInUse());
    // Padded like the day fields: a settings file written with integers holds
    // "0" here, and the text must keep its width.
    for (SwitchOffField field : kSwitchOffFields)
        text += padField(week.switchOff(field));
    return text;
}

std::optional<WeekHours> parseHoursText(const QString &text)
{
    // Shorter texts are rejected; characters past Length are ignored.
    if (text.size() < hourstext::Length)
        return std::nullopt;
    WeekHours week;
    int at = 0;
    for (const auto &period : kPeriodFields) {
        for (int day = 1; day <= WeekHours::Days; ++day) {
            for (DayField field : period) {
                // Each field takes two characters, the same width buildHoursText writes.
                week.setField(day, field, text.mid(at, 2));
                at += 2;
            }
        }
    }
    for (int day = 1; day <= WeekHours::Days; ++day)
        week.setNonStop(day, text.at(hourstext::NonStopAt + day - 1) == QLatin1Char('1'));
    week.setSwitchOffInUse(text.at(hourstext::SwitchOffAt) == QLatin1Char('1'));
    at = hourstext::SwitchOffAt + 1;
    for (SwitchOffField field : kSwitchOffFields) {
        week.setSwitchOff(field, text.mid(at, 2));
        at += 2;
    }
    return week;
}

WeekSendFields buildWeekSendFields(const WeekHours &week)
{
    WeekSendFields send;
    for (int day = 1; day <= WeekHours::Days; ++day) {
        if (week.nonStop(day)) {
            // Stands in for the day's eight period fields.
            send.timeness += kNonStopDay;
            continue;
        }
        // Day-major here, unlike the settings text: period 1 then period 2 of each day.
        for (const auto &period : kPeriodFields) {
            for (DayField field : period)
                send.timeness += padField(week.field(day, field));
        }
    }
    if (week.switchOffInUse()) {
        send.timeStop = padField(week.switchOff(SwitchOffField::CloseHour)) +
                        padField(week.switchOff(SwitchOffField::CloseMinute));
        send.timeStart = padField(week.switchOff(SwitchOffField::RestartHour)) +
                         padField(week.switchOff(SwitchOffField::RestartMinute));
    } else {
        // With switch-off unused, stop and start get the same fixed text.
        send.timeStop = kNotInUse;
        send.timeStart = kNotInUse;
    }
    return send;
}
