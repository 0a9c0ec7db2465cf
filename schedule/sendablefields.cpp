/*
 * Checks the hour and minute texts that a send would carry, and skips the fields the send
 * replaces: days that are non-stop, the switch-off fields when the switch-off is not in use, and
 * the end of a special row that is not used. Each single-field check builds the field's settings
 * key and kind and passes them to one shared test. The firstUnsendableField overloads walk the
 * fields in order and stop at the first failure. Its message quotes a shortened, printable copy of
 * the value.
 */
#include "schedule/sendablefields.h"

#include "schedule/schedulestore.h"

namespace {

constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
// A value is quoted in messages as far as this; a damaged file can hold megabytes.
constexpr int kQuotedLength = 20;

TimeFieldKind kindOf(DayField field)
{
    // DayField values alternate between hour and minute, so even values are hours: S2h is 4, an
    // hour, and E2m is 7, a minute.
    return static_cast<int>(field) % 2 == 0 ? TimeFieldKind::Hour : TimeFieldKind::Minute;
}

TimeFieldKind kindOf(SwitchOffField field)
{
    return static_cast<int>(field) % 2 == 0 ? TimeFieldKind::Hour : TimeFieldKind::Minute;
}

TimeFieldKind specialKindOf(int index)
{
    // Special fields count from 1, so odd indexes are hours: field 3 is the hour of instant 2.
    return index % 2 == 1 ? TimeFieldKind::Hour : TimeFieldKind::Minute;
}

// The instant whose fields a send carries in place of `instant`: the end of a
// row that is not used repeats its start.
int sentInstant(const SpecialPeriods &periods, int instant)
{
    // Instant 4 is the end of row 2. When row 2 is not used, the send carries instant 3 in its
    // place.
    return instant % 2 == 0 && periods.notUsed(instant / 2) ? instant - 1 : instant;
}

QString quoted(const QString &value)
{
    QString shown = value.left(kQuotedLength);
    for (QChar &ch : shown) {
        if (!ch.isPrint())
            ch = QChar(0xFFFD); // control bytes would garble the line they are shown in
    }
    // A 25-character value shows its first 20 characters, followed by "... (25 characters)".
    if (value.size() > kQuotedLength)
        shown += QStringLiteral("... (%1 characters)").arg(value.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

std::optional<UnsendableField> check(const QString &key, const QString &value, TimeFieldKind kind)
{
    if (isSendableTimeField(value, kind))
        return std::nullopt;
    return UnsendableField{key, value, kind};
}

} // namespace

bool isSendableTimeField(const QString &text, TimeFieldKind kind)
{
    // The length test rejects "" and "123", and the loop lets only ASCII digits through, so toInt
    // always converts and only the range is left to test.
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return text.toInt() <= (kind == TimeFieldKind::Hour ? kMaxHour : kMaxMinute);
}

QString UnsendableField::message() const
{
    const bool special = key.startsWith(QLatin1String("SpecialTime"));
    return QStringLiteral("%1: %2 = %3 is not %4")
        .arg(special ? QStringLiteral("special periods") : QStringLiteral("opening hours"), key,
             quoted(value),
             kind == TimeFieldKind::Hour ? QStringLiteral("an hour") : QStringLiteral("a minute"));
}

std::optional<UnsendableField> unsendableDayField(const WeekHours &week, int day, DayField field)
{
    if (week.nonStop(day))
        return std::nullopt; // sent as the fixed non-stop text
    return check(weekFieldKey(day, field), week.field(day, field), kindOf(field));
}

std::optional<UnsendableField> unsendableSwitchOffField(const WeekHours &week, SwitchOffField field)
{
    if (!week.switchOffInUse())
        return std::nullopt; // "2400" is sent instead
    return check(switchOffKey(field), week.switchOff(field), kindOf(field));
}

std::optional<UnsendableField> unsendableSpecialField(const SpecialPeriods &periods, int index)
{
    const int instant = (index + 1) / 2;
    // Indexes 7 and 8 belong to instant 4. When row 2 is not used they are not sent, so they are
    // not checked.
    if (sentInstant(periods, instant) != instant)
        return std::nullopt;
    return check(specialFieldKey(index), periods.field(index), specialKindOf(index));
}

std::optional<UnsendableField> firstUnsendableField(const WeekHours &week)
{
    for (int day = 1; day <= WeekHours::Days; ++day) {
        for (int i = 0; i < WeekHours::FieldsPerDay; ++i) {
            if (auto bad = unsendableDayField(week, day, static_cast<DayField>(i)))
                return bad;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (auto bad = unsendableSwitchOffField(week, static_cast<SwitchOffField>(i)))
            return bad;
    }
    return std::nullopt;
}

std::optional<UnsendableField> firstUnsendableField(const SpecialPeriods &periods)
{
    for (int index = 1; index <= SpecialPeriods::Fields; ++index) {
        if (auto bad = unsendableSpecialField(periods, index))
            return bad;
    }
    return std::nullopt;
}
