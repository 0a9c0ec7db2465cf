#pragma once

#include "program/historyrecord.h"

#include <QString>

#include <functional>

// The message texts the send history shows or stores, by their key in the
// message table of the language file.
namespace historymessage {
inline QString time() // title of the grid's time column
{
    return QStringLiteral("HISTORYTIME");
}
inline QString name() // title of the grid's name column
{
    return QStringLiteral("HISTORYNAME");
}
inline QString normalProgram() // name of a full send of the normal program
{
    return QStringLiteral("ProgramName");
}
inline QString specialProgram() // name of a full send of the special program
{
    return QStringLiteral("ProgramCName");
}
inline QString deleteAll() // the question before the whole history is deleted
{
    return QStringLiteral("DeleteHistory");
}
} // namespace historymessage

// The text of a message key; the language's message table once one is loaded.
using HistoryTextLookup = std::function<QString(const QString &key)>;
// The texts built in for the keys above; any other key is returned as it is.
QString builtInHistoryText(const QString &key);

// The captions the clock, brightness and hours records are named after, as
// the windows show them before a language file changes them.
struct HistoryCaptions {
    QString clock = QStringLiteral("SET TIME");
    QString brightness = QStringLiteral("frmNewBright");
    QString openingHours = QStringLiteral("Heures d'ouverture");
};

// The record names: the captions, and the program names from `texts`.
HistoryNames historyNames(const HistoryCaptions &captions, const HistoryTextLookup &texts);
