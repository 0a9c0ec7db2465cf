#pragma once

#include "app/settings/result.h"

#include <QDate>
#include <QString>

#include <array>

// The opening-hours and brightness group of vividivu.ini (sections `time` and
// `bright`) as one object: load reads every key, save writes every key back,
// including keys that were missing at load (they get the defaults below).
//
// Its defaults are its own: a missing `time` section loads as 9:00-12:00 and
// 14:00-18:00 on every day with non-stop set, where the opening-hours editor
// would show 09:00-17:00 without non-stop. Hours and minutes are written as
// integers (9), the editor writes them as two-digit text ("09"); both read back
// as the same number.
class TIniOptions
{
public:
    static constexpr int Days = 7;    // 1 = Monday .. 7 = Sunday
    static constexpr int Periods = 2; // 1 = morning, 2 = afternoon
    static constexpr int SpecialDates = 6;
    static constexpr int SpecialTimes = 12;

    TIniOptions();

    void loadFromFile(const QString &path);
    Result<void> saveToFile(const QString &path) const;

    // Indexed [day - 1][period - 1].
    std::array<std::array<int, Periods>, Days> starth{};
    std::array<std::array<int, Periods>, Days> startm{};
    std::array<std::array<int, Periods>, Days> endh{};
    std::array<std::array<int, Periods>, Days> endm{};
    std::array<bool, Days> nonStop{};

    bool normalCheck = false;
    int normalCloseth = 18;
    int normalClosetm = 0;
    int normalStartth = 9;
    int normalStarttm = 0;

    std::array<QDate, SpecialDates> specialTimeYear{};
    std::array<QString, SpecialTimes> specialTime{};

    int brightauto = 2;
    int bright = 2;
    int sBrightauto = 2;
    int sBright = 2;

    static QDate defaultSpecialDate() { return QDate(2013, 1, 1); }
};
