/*
 * Maps the opening-hours and brightness settings between a TIniOptions and its file. The
 * constructor fills the defaults that plain initializers cannot express. Load reads every key from
 * one snapshot, using a freshly constructed object as the source of defaults. Save writes the same
 * keys under the same names through one IniFile::Edit, so load and save must change together or a
 * key stops round-tripping.
 */
#include "app/settings/tinioptions.h"

#include "app/settings/inifile.h"

namespace {

const QString kTime = QStringLiteral("time");
const QString kBright = QStringLiteral("bright");

// Builds 1-based keys from 0-based indexes: prefix "starth", day 0, period 1 gives "starth1.2".
QString dayPeriodKey(const char *prefix, int day, int period)
{
    return QStringLiteral("%1%2.%3").arg(QLatin1String(prefix)).arg(day + 1).arg(period + 1);
}

// Morning runs 9 to 12 and afternoon 14 to 18. The minute arrays are not set here and keep their
// zero initialization.
constexpr int kDefaultStartHour[TIniOptions::Periods] = {9, 14};
constexpr int kDefaultEndHour[TIniOptions::Periods] = {12, 18};

} // namespace

TIniOptions::TIniOptions()
{
    for (int day = 0; day < Days; ++day) {
        for (int period = 0; period < Periods; ++period) {
            starth[day][period] = kDefaultStartHour[period];
            endh[day][period] = kDefaultEndHour[period];
        }
        nonStop[day] = true;
    }
    // Special dates start at defaultSpecialDate and special times as the text "00"; loadFromFile
    // uses these for each missing key.
    specialTimeYear.fill(defaultSpecialDate());
    specialTime.fill(QStringLiteral("00"));
}

void TIniOptions::loadFromFile(const QString &path)
{
    const IniValues ini = IniFile(path).snapshot();
    // Defaults come from a new object, not from the current fields, so a key missing from the file
    // resets its field instead of keeping the value of an earlier load.
    const TIniOptions defaults;
    for (int day = 0; day < Days; ++day) {
        for (int p = 0; p < Periods; ++p) {
            starth[day][p] = ini.readInteger(kTime, dayPeriodKey("starth", day, p), defaults.starth[day][p]);
            startm[day][p] = ini.readInteger(kTime, dayPeriodKey("startm", day, p), defaults.startm[day][p]);
            endh[day][p] = ini.readInteger(kTime, dayPeriodKey("endh", day, p), defaults.endh[day][p]);
            endm[day][p] = ini.readInteger(kTime, dayPeriodKey("endm", day, p), defaults.endm[day][p]);
        }
        // Day keys run from "non-stop1" to "non-stop7". A value that is not an integer falls back
        // to the constructor's true.
        nonStop[day] = ini.readBool(kTime, QStringLiteral("non-stop%1").arg(day + 1), defaults.nonStop[day]);
    }
    normalCheck = ini.readBool(kTime, QStringLiteral("NormalCheck"), defaults.normalCheck);
    normalCloseth = ini.readInteger(kTime, QStringLiteral("NormalCloseth"), defaults.normalCloseth);
    normalClosetm = ini.readInteger(kTime, QStringLiteral("NormalClosetm"), defaults.normalClosetm);
    normalStartth = ini.readInteger(kTime, QStringLiteral("NormalStartth"), defaults.normalStartth);
    normalStarttm = ini.readInteger(kTime, QStringLiteral("NormalStarttm"), defaults.normalStarttm);
    for (int i = 0; i < SpecialDates; ++i)
        specialTimeYear[i] =
            ini.readDate(kTime, QStringLiteral("SpecialTimeYear%1").arg(i + 1), defaults.specialTimeYear[i]);
    for (int i = 0; i < SpecialTimes; ++i)
        specialTime[i] =
            ini.readString(kTime, QStringLiteral("SpecialTime%1").arg(i + 1), defaults.specialTime[i]);
    // Brightness keys sit in their own section. The S-prefixed pair is read independently, with
    // the same default of 2 as the plain pair.
    brightauto = ini.readInteger(kBright, QStringLiteral("brightauto"), defaults.brightauto);
    bright = ini.readInteger(kBright, QStringLiteral("bright"), defaults.bright);
    sBrightauto = ini.readInteger(kBright, QStringLiteral("Sbrightauto"), defaults.sBrightauto);
    sBright = ini.readInteger(kBright, QStringLiteral("Sbright"), defaults.sBright);
}

Result<void> TIniOptions::saveToFile(const QString &path) const
{
    // Every field is written, including those defaulted at load. Nothing reaches the disk until
    // commit, whose failure is returned unchanged.
    IniFile::Edit edit{IniFile(path)};
    for (int day = 0; day < Days; ++day) {
        for (int p = 0; p < Periods; ++p) {
            edit.setInteger(kTime, dayPeriodKey("starth", day, p), starth[day][p]);
            edit.setInteger(kTime, dayPeriodKey("startm", day, p), startm[day][p]);
            edit.setInteger(kTime, dayPeriodKey("endh", day, p), endh[day][p]);
            edit.setInteger(kTime, dayPeriodKey("endm", day, p), endm[day][p]);
        }
        edit.setBool(kTime, QStringLiteral("non-stop%1").arg(day + 1), nonStop[day]);
    }
    edit.setBool(kTime, QStringLiteral("NormalCheck"), normalCheck);
    edit.setInteger(kTime, QStringLiteral("NormalCloseth"), normalCloseth);
    edit.setInteger(kTime, QStringLiteral("NormalClosetm"), normalClosetm);
    edit.setInteger(kTime, QStringLiteral("NormalStartth"), normalStartth);
    edit.setInteger(kTime, QStringLiteral("NormalStarttm"), normalStarttm);
    for (int i = 0; i < SpecialDates; ++i)
        edit.setDate(kTime, QStringLiteral("SpecialTimeYear%1").arg(i + 1), specialTimeYear[i]);
    for (int i = 0; i < SpecialTimes; ++i)
        edit.setString(kTime, QStringLiteral("SpecialTime%1").arg(i + 1), specialTime[i]);
    edit.setInteger(kBright, QStringLiteral("brightauto"), brightauto);
    edit.setInteger(kBright, QStringLiteral("bright"), bright);
    edit.setInteger(kBright, QStringLiteral("Sbrightauto"), sBrightauto);
    edit.setInteger(kBright, QStringLiteral("Sbright"), sBright);
    return edit.commit();
}
