/*
 * Converts special periods to and from their stored text, and builds the text the special-periods
 * command sends. Parsing reads fixed positions into a fresh SpecialPeriods. It reports Restored,
 * or Failed with a message, and leaves the outcome NotASchedule when the text holds no dash.
 */
#include "schedule/specialhourstext.h"

namespace {

SpecialRestore failed(const QString &text)
{
    SpecialRestore restore;
    restore.outcome = SpecialRestore::Outcome::Failed;
    restore.message = QStringLiteral("time:") + text + QLatin1Char('\n') + specialhourstext::dateFormat();
    return restore;
}

} // namespace

QString buildSpecialHoursText(const SpecialPeriods &periods)
{
    QString text;
    text.reserve(specialhourstext::Length);
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant)
        text += periods.date(instant).toString(specialhourstext::dateFormat());
    for (int index = 1; index <= SpecialPeriods::Fields; ++index)
        text += padField(periods.field(index));
    for (int row = 1; row <= SpecialPeriods::Rows; ++row)
        text += periods.notUsed(row) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

SpecialRestore parseSpecialHoursText(const QString &text)
{
    // A text without a dash cannot hold a date, so it counts as no schedule rather than as a
    // failure.
    if (!text.contains(QLatin1Char('-')))
        return {};
    if (text.size() < specialhourstext::Length)
        return failed(text);
    SpecialRestore restore;
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant) {
        const QDate date =
            QDate::fromString(text.mid((instant - 1) * 10, 10), specialhourstext::dateFormat());
        if (!date.isValid())
            return failed(text);
        restore.periods.setDate(instant, date);
    }
    for (int index = 1; index <= SpecialPeriods::Fields; ++index)
        restore.periods.setField(index, text.mid(specialhourstext::FieldsAt + (index - 1) * 2, 2));
    for (int row = 1; row <= SpecialPeriods::Rows; ++row)
        restore.periods.setNotUsed(row, text.at(specialhourstext::FlagsAt + row - 1) == QLatin1Char('1'));
    restore.outcome = SpecialRestore::Outcome::Restored;
    return restore;
}

QString buildSpecialTimeness(const SpecialPeriods &periods)
{
    QString text;
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant) {
        const bool unusedEnd = instant % 2 == 0 && periods.notUsed(instant / 2);
        // Matches sentInstant: when row 3 is not used, instant 6 sends the date, hour and minute
        // of instant 5.
        const int sent = unusedEnd ? instant - 1 : instant;
        text += periods.date(sent).toString(QStringLiteral("yyyyMMdd"));
        text += padField(periods.hour(sent)) + padField(periods.minute(sent));
    }
    return text;
}
