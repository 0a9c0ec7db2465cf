/*
 * Converts record kinds to and from the text codes stored in `List.ID`, maps kinds to their
 * program and name, and formats times and booleans the way the history tables store them. Every
 * value here becomes text, so these functions decide what a reader later compares and parses.
 */
#include "program/historyrecord.h"

#include <QLocale>

QString historyKindCode(HistoryKind kind)
{
    // The enum's number as decimal text, e.g. NormalProgram gives "4"; no kind has 3.
    return QString::number(static_cast<int>(kind));
}

std::optional<HistoryKind> historyKindFromCode(const QString &code)
{
    // Compares exactly, without trimming: " 4" or "3" matches no kind and gives nothing.
    for (const HistoryKind kind : {HistoryKind::Clock, HistoryKind::Brightness, HistoryKind::OpeningHours,
                                   HistoryKind::NormalProgram, HistoryKind::SpecialProgram}) {
        if (code == historyKindCode(kind))
            return kind;
    }
    return std::nullopt;
}

bool isProgramKind(HistoryKind kind)
{
    // True only for NormalProgram and SpecialProgram, the two kinds programOfKind maps.
    return programOfKind(kind) != Program::None;
}

Program programOfKind(HistoryKind kind)
{
    switch (kind) {
    case HistoryKind::NormalProgram:
        return Program::Normal;
    case HistoryKind::SpecialProgram:
        return Program::Special;
    case HistoryKind::Clock:
    case HistoryKind::Brightness:
    case HistoryKind::OpeningHours:
        break;
    }
    // Also reached by a value outside the enum.
    return Program::None;
}

QString HistoryNames::nameOf(HistoryKind kind) const
{
    switch (kind) {
    case HistoryKind::Clock:
        return clock;
    case HistoryKind::Brightness:
        return brightness;
    case HistoryKind::OpeningHours:
        return openingHours;
    case HistoryKind::NormalProgram:
        return normalProgram;
    case HistoryKind::SpecialProgram:
        return specialProgram;
    }
    // An empty name for a value outside the enum.
    return {};
}

QString historyDateText(const QDateTime &time)
{
    // Fixed-width, zero-padded fields from year down to second, in 24-hour time, so comparing the
    // texts orders the times.
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString historyLocalTimeText(const QDateTime &time)
{
    // The default locale, so the text follows the user's settings and is for showing, not for
    // sorting.
    const QLocale locale;
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(time.time(), QLocale::LongFormat);
}

QString historyBoolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// -1, like any number but 0, is true; a text that is no number is false.
bool historyBoolFromText(const QString &text)
{
    bool number = false;
    // " -1 " trims to -1 and is true; "0" is false; "yes" is no number and is false.
    const int value = text.trimmed().toInt(&number);
    return number && value != 0;
}

QStringList HistoryRecord::serials() const
{
    QStringList list;
    for (const HistoryCross &cross : crosses)
        list.append(cross.serial);
    return list;
}
