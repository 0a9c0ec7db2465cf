#pragma once

#include "app/settings/inivalues.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The opening-hours texts of the send record, built from the `time` section of
// the settings with the opening-hours editor's defaults. The command-line tool
// sends what the editor last stored.
struct NormalHoursTexts {
    QByteArray timeness;  // 112 digits, 16 per day Monday..Sunday
    QByteArray timeStop;  // "2400" unless the switch-off time is in use
    QByteArray timeStart; // likewise
};

NormalHoursTexts normalHoursFromSettings(const IniValues &settings);

// 72 digits: per instant YYYYMMDD, hour, minute. Missing dates and dates
// before `today` count as today; a row marked as not used sends its start
// instant twice. nullopt, with `error` set to "dd-MM-yyyy", when a stored date
// does not read.
std::optional<QByteArray> specialHoursFromSettings(const IniValues &settings, const QDate &today,
                                                   QString *error);

struct SettingRequest;
class HomeFolder;

// The schedule text a hours, switch-off or switch-on request sends, from the
// settings of the home folder. nullopt with `error` set when it cannot be built.
std::optional<QByteArray> scheduleTextFor(const SettingRequest &request, const HomeFolder &home,
                                          QString *error);
