/*
 * Keeps the day fields and the switch-off time consistent as values are chosen. Each choice works
 * on a copy. applyDayRule spreads a chosen day value over the day's later fields. SwitchOffRules
 * keeps the close time after the latest afternoon end of the week and keeps the restart time at or
 * before the close. One FieldNumbers, shared through each rule, collects the first non-numeric
 * text, and the copy is committed only if none was met.
 */
#include "schedule/weekhours.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace {

using F = DayField;
using S = SwitchOffField;

constexpr int at(DayField field)
{
    return static_cast<int>(field);
}
constexpr int at(SwitchOffField field)
{
    return static_cast<int>(field);
}

void setAll(WeekHours::DayFields &fields, std::initializer_list<DayField> targets, const QString &value)
{
    const QString copy = value; // the value may live in the array being written
    for (DayField target : targets)
        fields[at(target)] = copy;
}

// The rule of one day field, on a copy of the day. `v` is the chosen value.
void applyDayRule(WeekHours::DayFields &f, DayField chosen, const QString &value, int v, FieldNumbers &number)
{
    const auto n = [&](DayField field) { return number(f[at(field)]); };
    switch (chosen) {
    case F::S1h:
        // Choosing the morning start hour collapses the whole day onto that hour and the morning
        // start minute, and later choices widen it again.
        setAll(f, {F::S1h, F::E1h, F::S2h, F::E2h}, value);
        setAll(f, {F::E1m, F::S2m, F::E2m}, f[at(F::S1m)]);
        break;
    case F::S1m:
        setAll(f, {F::S1m, F::E1m, F::S2m, F::E2m}, value);
        break;
    case F::E1h:
        // The end hour is taken only if it is not before the start hour. The minute check compares
        // minutes alone, so with a start of 09:30, choosing end hour 17 over an end minute of 15
        // gives 17:30.
        if (v >= n(F::S1h))
            setAll(f, {F::E1h, F::S2h, F::E2h}, value);
        if (n(F::E1m) < n(F::S1m))
            setAll(f, {F::E1m, F::S2m, F::E2m}, f[at(F::S1m)]);
        break;
    case F::E1m:
        // With a start of 09:30 and an end hour of 09, end minute 20 is refused and 40 is taken.
        // With end hour 10, any minute is taken.
        if (n(F::S1h) < n(F::E1h) || (n(F::S1h) == n(F::E1h) && v >= n(F::S1m)))
            setAll(f, {F::E1m, F::S2m, F::E2m}, value);
        break;
    case F::S2h:
        // Period 2 may not start before period 1 ends, and its start hour spreads only to its own
        // end hour.
        if (v >= n(F::E1h))
            setAll(f, {F::S2h, F::E2h}, value);
        if (n(F::S2m) < n(F::E1m))
            setAll(f, {F::S2m, F::E2m}, f[at(F::E1m)]);
        break;
    case F::S2m:
        if (n(F::E1h) < n(F::S2h) || (n(F::E1h) == n(F::S2h) && v >= n(F::E1m)))
            setAll(f, {F::S2m, F::E2m}, value);
        break;
    case F::E2h:
        if (v >= n(F::S2h))
            setAll(f, {F::E2h}, value);
        if (n(F::E2m) < n(F::S2m))
            setAll(f, {F::E2m}, f[at(F::S2m)]);
        break;
    case F::E2m:
        if (n(F::S2h) < n(F::E2h) || (n(F::S2h) == n(F::E2h) && v >= n(F::S2m)))
            setAll(f, {F::E2m}, value);
        break;
    }
}

// The switch-off rules work on a copy of the four fields; the days are only read.
class SwitchOffRules
{
public:
    SwitchOffRules(const std::array<WeekHours::DayFields, WeekHours::Days> &days,
                   WeekHours::SwitchOffFields &fields, FieldNumbers &number)
        : m_days(days)
        , m_f(fields)
        , m_number(number)
    {
    }

    // The close time may not be earlier than the latest afternoon closing.
    void closeHour(int a)
    {
        // If one day's afternoon ends at 19, a chosen close hour of 16 is stored as "19". Non-stop
        // days count too, because every day is scanned.
        for (const auto &day : m_days)
            a = std::max(a, m_number(day[at(F::E2h)]));
        m_f[at(S::CloseHour)] = twoDigits(a);
        closeMinute(0);
    }

    void closeMinute(int a)
    {
        const int closeHour = n(S::CloseHour);
        for (const auto &day : m_days) {
            // Only days that end in the close hour raise the minute: close hour 19 with days
            // ending at 19:30 and 18:45 gives 30.
            if (m_number(day[at(F::E2h)]) == closeHour)
                a = std::max(a, m_number(day[at(F::E2m)]));
        }
        m_f[at(S::CloseMinute)] = twoDigits(a);
        // A close time that is now earlier than the restart time pulls the restart time down to
        // it.
        clampRestart();
    }

    // The restart time may not be later than the close time.
    void restartHour(int a)
    {
        // A restart hour of 20 with a close hour of 18 is stored as "18", and its minute is then
        // recomputed from zero.
        m_f[at(S::RestartHour)] = twoDigits(std::min(a, n(S::CloseHour)));
        restartMinute(0);
    }

    void restartMinute(int a)
    {
        // The minute is free when the restart hour is earlier than the close hour. In the close
        // hour it is capped at the close minute.
        if (n(S::RestartHour) < n(S::CloseHour))
            m_f[at(S::RestartMinute)] = twoDigits(a);
        else
            m_f[at(S::RestartMinute)] = twoDigits(std::min(a, n(S::CloseMinute)));
    }

private:
    int n(SwitchOffField field) { return m_number(m_f[at(field)]); }

    void clampRestart()
    {
        const int close = n(S::CloseHour);
        const int restart = n(S::RestartHour);
        if (close < restart || (close == restart && n(S::CloseMinute) < n(S::RestartMinute))) {
            m_f[at(S::RestartHour)] = m_f[at(S::CloseHour)];
            m_f[at(S::RestartMinute)] = m_f[at(S::CloseMinute)];
        }
    }

    const std::array<WeekHours::DayFields, WeekHours::Days> &m_days;
    WeekHours::SwitchOffFields &m_f;
    FieldNumbers &m_number;
};

} // namespace

WeekHours WeekHours::editorDefaults()
{
    WeekHours week;
    const DayFields day = {QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("17"),
                           QStringLiteral("00"), QStringLiteral("09"), QStringLiteral("00"),
                           QStringLiteral("17"), QStringLiteral("00")};
    week.m_days.fill(day);
    week.m_switchOff = {QStringLiteral("18"), QStringLiteral("00"), QStringLiteral("09"),
                        QStringLiteral("00")};
    return week;
}

const QString &WeekHours::field(int day, DayField field) const
{
    Q_ASSERT(day >= 1 && day <= Days);
    return m_days[day - 1][at(field)];
}

void WeekHours::setField(int day, DayField field, const QString &value)
{
    Q_ASSERT(day >= 1 && day <= Days);
    m_days[day - 1][at(field)] = value;
}

bool WeekHours::nonStop(int day) const
{
    Q_ASSERT(day >= 1 && day <= Days);
    return m_nonStop[day - 1];
}

void WeekHours::setNonStop(int day, bool nonStop)
{
    Q_ASSERT(day >= 1 && day <= Days);
    m_nonStop[day - 1] = nonStop;
}

void WeekHours::setAllNonStop(bool nonStop)
{
    m_nonStop.fill(nonStop);
}

const QString &WeekHours::switchOff(SwitchOffField field) const
{
    return m_switchOff[at(field)];
}

void WeekHours::setSwitchOff(SwitchOffField field, const QString &value)
{
    m_switchOff[at(field)] = value;
}

Result<void> WeekHours::chooseField(int day, DayField field, const QString &value)
{
    Q_ASSERT(day >= 1 && day <= Days);
    FieldNumbers number;
    // The chosen value is read before the rule runs, so a non-numeric value fails the whole
    // choice.
    const int v = number(value);
    DayFields changed = m_days[day - 1];
    applyDayRule(changed, field, value, v, number);
    if (!number.ok())
        return number.result();
    m_days[day - 1] = changed;
    // Close hour 00 is below every day's end, so closeHour raises it to the latest afternoon end
    // hour of the week.
    return chooseSwitchOff(SwitchOffField::CloseHour, QStringLiteral("00"));
}

Result<void> WeekHours::chooseSwitchOff(SwitchOffField field, const QString &value)
{
    FieldNumbers number;
    const int a = number(value);
    SwitchOffFields changed = m_switchOff;
    // The rules read m_days and write only to changed.
    SwitchOffRules rules(m_days, changed, number);
    switch (field) {
    case S::CloseHour:
        rules.closeHour(a);
        break;
    case S::CloseMinute:
        rules.closeMinute(a);
        break;
    case S::RestartHour:
        rules.restartHour(a);
        break;
    case S::RestartMinute:
        rules.restartMinute(a);
        break;
    }
    if (!number.ok())
        return number.result();
    m_switchOff = changed;
    return {};
}
