#pragma once

#include "app/i18n/messagecatalogue.h"
#include "program/historyrecord.h"

#include <QString>

// The captions the clock, brightness and hours records are named after, as
// the windows show them before a language file changes them.
struct HistoryCaptions {
    QString clock = QStringLiteral("SET TIME");
    QString brightness = QStringLiteral("frmNewBright");
    QString openingHours = QStringLiteral("Heures d'ouverture");
};

// The record names: the captions, and the program names from `texts`
// (builtInMessageText when no language is at hand).
HistoryNames historyNames(const HistoryCaptions &captions, const MessageTextLookup &texts);
