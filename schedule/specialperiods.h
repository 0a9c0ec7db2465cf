#pragma once

#include "schedule/scheduleresult.h"

#include <QDate>
#include <QString>

#include <array>

// The three dated periods of a special (on-duty) program. Six instants, each a
// date with an hour and a minute field; instants 2r-1 and 2r are the start and
// the end of row r. Field 2k-1 is the hour of instant k, field 2k its minute,
// so a row r uses fields 4r-3, 4r-2 for its start and 4r-1, 4r for its end.
//
// Choosing a date or a field runs the chain from its instant, so that instants
// 1..6 never go back in time: an instant that is earlier than the one before it
// is moved up to it. Hour and minute fields are two-digit texts; a field that is
// not a number makes the chain fail and the choice is then not taken.
class SpecialPeriods
{
public:
    static constexpr int Instants = 6;
    static constexpr int Fields = 12;
    static constexpr int Rows = 3;

    // Every date on `today`, every field "00", every row in use.
    static SpecialPeriods startingOn(const QDate &today);

    const QDate &date(int instant) const;
    void setDate(int instant, const QDate &date);
    const QString &field(int index) const;
    void setField(int index, const QString &value);
    const QString &hour(int instant) const { return field(2 * instant - 1); }
    const QString &minute(int instant) const { return field(2 * instant); }
    bool notUsed(int row) const;
    void setNotUsed(int row, bool notUsed);

    // A date chosen in the calendar of instant 1..6.
    Result<void> chooseDate(int instant, const QDate &date);
    // A value chosen for field 1..12. A start field of a row also sets the
    // row's end hour and minute to its start hour and minute.
    Result<void> chooseField(int index, const QString &value);
    // Orders instants `from`..6 (and each one after the one before it).
    Result<void> chainOrder(int from);

    bool operator==(const SpecialPeriods &other) const = default;

private:
    std::array<QDate, Instants> m_dates;
    std::array<QString, Fields> m_fields;
    std::array<bool, Rows> m_notUsed{};
};
