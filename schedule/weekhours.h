#pragma once

#include "schedule/scheduleresult.h"

#include <QString>

#include <array>

// The fields of one day, in the order the focus walks through them: period 1
// (morning) start hour, start minute, end hour, end minute, then period 2.
enum class DayField : int { S1h, S1m, E1h, E1m, S2h, S2m, E2h, E2m };

// The daily switch-off time: when the cross goes dark and when it lights again.
enum class SwitchOffField : int { CloseHour, CloseMinute, RestartHour, RestartMinute };

// The pharmacy's week: two opening periods per day, a non-stop flag per day
// and the daily switch-off time.
//
// Every value is held as the text of its field. Values chosen in the editor
// are two digits ("09"); values read from the settings file stay as read ("9").
// Rules compare the integer values, so both forms behave alike.
//
// The choose* operations apply the consistency rules that keep each day in
// order and keep the switch-off time after the latest closing of the week. A
// rule that meets a text that is not a number fails and changes nothing. The
// set* operations store a value as it is, for loading and restoring.
class WeekHours
{
public:
    static constexpr int Days = 7; // 1 = Monday .. 7 = Sunday
    static constexpr int FieldsPerDay = 8;

    // What the editor shows without settings: 09:00-17:00 for both periods,
    // no non-stop, switch-off not in use, close 18:00, restart 09:00.
    static WeekHours editorDefaults();

    const QString &field(int day, DayField field) const;
    void setField(int day, DayField field, const QString &value);

    bool nonStop(int day) const;
    void setNonStop(int day, bool nonStop);
    void setAllNonStop(bool nonStop);

    bool switchOffInUse() const { return m_switchOffInUse; }
    void setSwitchOffInUse(bool inUse) { m_switchOffInUse = inUse; }
    const QString &switchOff(SwitchOffField field) const;
    void setSwitchOff(SwitchOffField field, const QString &value);

    // A value chosen for a day field: the field's rule, then the switch-off
    // time is recomputed as if the close hour "00" had been chosen.
    Result<void> chooseField(int day, DayField field, const QString &value);
    // A value chosen for one of the switch-off fields.
    Result<void> chooseSwitchOff(SwitchOffField field, const QString &value);

    bool operator==(const WeekHours &other) const = default;

    using DayFields = std::array<QString, FieldsPerDay>;
    using SwitchOffFields = std::array<QString, 4>;

private:
    std::array<DayFields, Days> m_days;
    std::array<bool, Days> m_nonStop{};
    bool m_switchOffInUse = false;
    SwitchOffFields m_switchOff;
};
