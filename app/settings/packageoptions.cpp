/*
 * Loads and saves the small settings files of an upgrade package. Each loader reads its file once
 * into a snapshot. It takes every missing or unconvertible key from a default-constructed object
 * of its own class, so the defaults live only in the header initializers. Each saver gathers all
 * its keys in one IniFile::Edit and returns the result of that single commit, leaving any message
 * to the caller.
 */
#include "app/settings/packageoptions.h"

#include "app/settings/inifile.h"

namespace {
const QString kSystem = QStringLiteral("System");
const QString kSetting = QStringLiteral("setting");
const QString kCountry = QStringLiteral("Country");
} // namespace

void TPackageIniOptions::loadFromFile(const QString &path)
{
    // One snapshot serves every key, so all values come from the same state of the file.
    const IniValues ini = IniFile(path).snapshot();
    const TPackageIniOptions defaults;
    summerTime = ini.readInteger(kSystem, QStringLiteral("SummerTime"), defaults.summerTime);
    maxBright = ini.readInteger(kSystem, QStringLiteral("MaxBright"), defaults.maxBright);
    mode = ini.readInteger(kSystem, QStringLiteral("Mode"), defaults.mode);
    month = ini.readInteger(kSystem, QStringLiteral("Month"), defaults.month);
}

Result<void> TPackageIniOptions::saveToFile(const QString &path) const
{
    IniFile::Edit edit{IniFile(path)};
    edit.setInteger(kSystem, QStringLiteral("SummerTime"), summerTime);
    edit.setInteger(kSystem, QStringLiteral("MaxBright"), maxBright);
    edit.setInteger(kSystem, QStringLiteral("Mode"), mode);
    edit.setInteger(kSystem, QStringLiteral("Month"), month);
    return edit.commit();
}

void TAnmiConfigIniOptions::loadFromFile(const QString &path)
{
    const IniValues ini = IniFile(path).snapshot();
    const TAnmiConfigIniOptions defaults;
    staticFrame = ini.readInteger(kSetting, QStringLiteral("StaticFrame"), defaults.staticFrame);
    mirrorId = ini.readInteger(kSetting, QStringLiteral("MirrorID"), defaults.mirrorId);
    english = ini.readString(kCountry, QStringLiteral("ENGLISH"), defaults.english);
    francais = ini.readString(kCountry, QStringLiteral("FRANCAIS"), defaults.francais);
    italiano = ini.readString(kCountry, QStringLiteral("ITALIANO"), defaults.italiano);
    nederlands = ini.readString(kCountry, QStringLiteral("NEDERLANDS"), defaults.nederlands);
}

Result<void> TAnmiConfigIniOptions::saveToFile(const QString &path) const
{
    IniFile::Edit edit{IniFile(path)};
    edit.setInteger(kSetting, QStringLiteral("StaticFrame"), staticFrame);
    edit.setInteger(kSetting, QStringLiteral("MirrorID"), mirrorId);
    edit.setString(kCountry, QStringLiteral("ENGLISH"), english);
    edit.setString(kCountry, QStringLiteral("FRANCAIS"), francais);
    edit.setString(kCountry, QStringLiteral("ITALIANO"), italiano);
    edit.setString(kCountry, QStringLiteral("NEDERLANDS"), nederlands);
    return edit.commit();
}

// Reads straight from disk with false as the default. A missing file, a missing key, or a value
// that is not an integer therefore means no update; "0" is false and any other integer is true.
bool readWillUpdate(const QString &changeIniPath)
{
    return IniFile(changeIniPath).readBool(kSystem, QStringLiteral("WillUpdate"), false);
}
