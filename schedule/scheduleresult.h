#pragma once

#include <QString>

#include <utility>

// The outcome of a schedule rule or load: done, or failed with the message the
// window shows. A failed rule has changed nothing.
class ScheduleResult
{
public:
    static ScheduleResult done() { return ScheduleResult(QString()); }
    static ScheduleResult failure(QString message) { return ScheduleResult(std::move(message)); }

    bool ok() const { return m_message.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString &message() const { return m_message; }

private:
    explicit ScheduleResult(QString message)
        : m_message(std::move(message))
    {
    }

    QString m_message;
};

// Converts the texts of hour and minute fields. Both "9" and "09" are the
// number 9. A text that is not a number reads as 0 and is remembered, so that
// a rule can run to its end on a copy and then be thrown away as a whole.
class FieldNumbers
{
public:
    int operator()(const QString &text);

    bool ok() const { return m_bad.isNull(); }
    // The conversion error of the first text that failed.
    ScheduleResult result() const;

private:
    QString m_bad;
};

// Two digits with a leading zero: 9 -> "09".
QString twoDigits(int value);
// A field text padded on the left with "0" to two characters: "9" -> "09".
QString padField(const QString &text);
