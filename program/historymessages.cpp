#include "program/historymessages.h"

QString builtInHistoryText(const QString &key)
{
    if (key == historymessage::time())
        return QStringLiteral("Date");
    if (key == historymessage::name())
        return QStringLiteral("Send");
    if (key == historymessage::normalProgram())
        return QStringLiteral("Normal program");
    if (key == historymessage::specialProgram())
        return QStringLiteral("Special program");
    if (key == historymessage::deleteAll())
        return QStringLiteral("Delete every record of the send history and the program copies? "
                              "This cannot be undone.");
    return key;
}

HistoryNames historyNames(const HistoryCaptions &captions, const HistoryTextLookup &texts)
{
    return {captions.clock, captions.brightness, captions.openingHours,
            texts(historymessage::normalProgram()), texts(historymessage::specialProgram())};
}
