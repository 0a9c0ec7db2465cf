/*
 * Maps the week and the special periods to keys in the "time" section of the settings and back.
 * Two constant tables give each day field and each switch-off field its key and its default, and
 * both are indexed by enum value. Loading fills a fresh WeekHours or SpecialPeriods and hands it
 * out whole. Saving writes every key through an edit. Special dates are read with a marker
 * default, so an absent date stays today while an unreadable one fails the load.
 */
#include "schedule/schedulestore.h"

#include "schedule/specialhourstext.h"

namespace {

const QString kTime = QStringLiteral("time");

// One of a day's eight fields: the key prefix, the period number that follows the dot, and the
// text used when the key is absent.
struct FieldKey {
    DayField field;
    const char *prefix;
    int period; // 1 or 2
    const char *defaultValue;
};

// Entry i must be DayField i because fieldKeyOf indexes this table by the enum value. The period-2
// entries reuse the period-1 prefixes and differ only in the period number.
constexpr FieldKey kFieldKeys[] = {
    {DayField::S1h, "starth", 1, "09"}, {DayField::S1m, "startm", 1, "00"},
    {DayField::E1h, "endh", 1, "17"},   {DayField::E1m, "endm", 1, "00"},
    {DayField::S2h, "starth", 2, "09"}, {DayField::S2m, "startm", 2, "00"},
    {DayField::E2h, "endh", 2, "17"},   {DayField::E2m, "endm", 2, "00"},
};

// Runs at compile time, so a reordered table stops the build instead of making fieldKeyOf return
// another field's key.
constexpr bool inFieldOrder()
{
    for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
        if (static_cast<int>(kFieldKeys[i].field) != i)
            return false;
    }
    return true;
}
static_assert(inFieldOrder(), "kFieldKeys is indexed by DayField");

struct SwitchOffKey {
    SwitchOffField field;
    const char *key;
    const char *defaultValue;
};

constexpr SwitchOffKey kSwitchOffKeys[] = {
    {SwitchOffField::CloseHour, "NormalCloseth", "18"},
    {SwitchOffField::CloseMinute, "NormalClosetm", "00"},
    {SwitchOffField::RestartHour, "NormalStartth", "09"},
    {SwitchOffField::RestartMinute, "NormalStarttm", "00"},
};

static_assert(static_cast<int>(kSwitchOffKeys[3].field) == 3, "kSwitchOffKeys is indexed by SwitchOffField");

QString dayKey(const FieldKey &key, int day)
{
    // For the end hour of period 2 on day 3 this gives "endh3.2".
    return QStringLiteral("%1%2.%3").arg(QLatin1String(key.prefix)).arg(day).arg(key.period);
}

QString nonStopKey(int day)
{
    return QStringLiteral("non-stop%1").arg(day);
}

QString numbered(const char *prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

const QString kNormalCheck = QStringLiteral("NormalCheck");

// No stored value holds a line break, so this default tells a missing key from
// an empty one (an empty date is a date that does not read).
const QString kMissing = QStringLiteral("\n");

const FieldKey &fieldKeyOf(DayField field)
{
    return kFieldKeys[static_cast<int>(field)];
}

} // namespace

QString weekFieldKey(int day, DayField field)
{
    return dayKey(fieldKeyOf(field), day);
}

QString switchOffKey(SwitchOffField field)
{
    return QLatin1String(kSwitchOffKeys[static_cast<int>(field)].key);
}

QString specialFieldKey(int index)
{
    return numbered("SpecialTime", index);
}

WeekHours loadWeekHours(const IniValues &settings)
{
    WeekHours week;
    // Days are numbered 1..7 in the keys, so Monday's morning start hour is "starth1.1".
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (const FieldKey &key : kFieldKeys)
            week.setField(day, key.field,
                          settings.readString(kTime, dayKey(key, day), QLatin1String(key.defaultValue)));
        week.setNonStop(day, settings.readBool(kTime, nonStopKey(day), false));
    }
    week.setSwitchOffInUse(settings.readBool(kTime, kNormalCheck, false));
    for (const SwitchOffKey &key : kSwitchOffKeys)
        week.setSwitchOff(
            key.field, settings.readString(kTime, QLatin1String(key.key), QLatin1String(key.defaultValue)));
    return week;
}

void saveWeekHours(const WeekHours &week, IniFile::Edit &edit)
{
    // Every key is written whatever the non-stop and switch-off flags say, so values hidden behind
    // those flags survive a save.
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (const FieldKey &key : kFieldKeys)
            edit.setString(kTime, dayKey(key, day), week.field(day, key.field));
        edit.setBool(kTime, nonStopKey(day), week.nonStop(day));
    }
    edit.setBool(kTime, kNormalCheck, week.switchOffInUse());
    for (const SwitchOffKey &key : kSwitchOffKeys)
        edit.setString(kTime, QLatin1String(key.key), week.switchOff(key.field));
}

Result<void> loadSpecialPeriods(const IniValues &settings, const QDate &today, SpecialPeriods &periods)
{
    SpecialPeriods loaded = SpecialPeriods::startingOn(today);
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant) {
        // An absent key returns kMissing, and the date then keeps the today that startingOn put
        // there.
        const QString text = settings.readString(kTime, numbered("SpecialTimeYear", instant), kMissing);
        if (text == kMissing)
            continue;
        const QDate date = QDate::fromString(text, QString::fromLatin1(IniValues::DateFormat));
        if (!date.isValid())
            return fail(specialhourstext::dateFormat());
        // A stored date before today is raised to today, so a file saved some days ago never
        // restores a past date.
        loaded.setDate(instant, date < today ? today : date);
    }
    for (int index = 1; index <= SpecialPeriods::Fields; ++index)
        loaded.setField(index,
                        settings.readString(kTime, numbered("SpecialTime", index), QStringLiteral("00")));
    for (int row = 1; row <= SpecialPeriods::Rows; ++row)
        loaded.setNotUsed(row, settings.readBool(kTime, numbered("SpecialTimeCheck", row), false));
    // periods is assigned only here, after every date has read, so a failed load leaves it
    // untouched.
    periods = loaded;
    return {};
}

void saveSpecialPeriods(const SpecialPeriods &periods, IniFile::Edit &edit)
{
    // Writes the same numbered keys that loadSpecialPeriods reads:
    // "SpecialTimeYear1".."SpecialTimeYear6", "SpecialTime1".."SpecialTime12" and
    // "SpecialTimeCheck1".."SpecialTimeCheck3".
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant)
        edit.setDate(kTime, numbered("SpecialTimeYear", instant), periods.date(instant));
    for (int index = 1; index <= SpecialPeriods::Fields; ++index)
        edit.setString(kTime, numbered("SpecialTime", index), periods.field(index));
    for (int row = 1; row <= SpecialPeriods::Rows; ++row)
        edit.setBool(kTime, numbered("SpecialTimeCheck", row), periods.notUsed(row));
}
