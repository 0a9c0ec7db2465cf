#pragma once

#include "app/settings/result.h"

#include <QString>

// A schedule rule or load ends done, or failed with the message the window
// shows (Result<void>); a failed rule has changed nothing.

// Converts the texts of hour and minute fields. Both "9" and "09" are the
// number 9. A text that is not a number reads as 0 and is remembered, so that
// a rule can run to its end on a copy and then be thrown away as a whole.
class FieldNumbers
{
public:
    int operator()(const QString &text);

    bool ok() const { return m_bad.isNull(); }
    // The conversion error of the first text that failed.
    Result<void> result() const;

private:
    QString m_bad;
};

// Two digits with a leading zero: 9 -> "09".
QString twoDigits(int value);
// A field text padded on the left with "0" to two characters: "9" -> "09".
QString padField(const QString &text);
