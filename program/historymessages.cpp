/*
 * Combines the three window captions with the two looked-up program names into the names records
 * get.
 */
#include "program/historymessages.h"

HistoryNames historyNames(const HistoryCaptions &captions, const MessageTextLookup &texts)
{
    return {captions.clock, captions.brightness, captions.openingHours, texts(MessageId::NormalProgramName),
            texts(MessageId::SpecialProgramName)};
}
