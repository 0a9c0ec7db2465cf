#pragma once

#include <QString>

#include <optional>

// The firmware versions of the upgrade: the text the upgrade window shows for
// a version value, the number such a text compares as, and whether a package
// may be loaded onto a cross.
//
// A version value is YYMMDD.S (three packed-decimal date bytes and a
// sub-version), read from the cross's answer to the version query or from
// bytes 4..7 of a firmware image; its integer part is the firmware date.

// The integer part of a version value: the firmware date YYMMDD.
int firmwareDate(double versionValue);

// "6.2.20 190825" for the date 190825; "5.0.53" alone up to 140711; empty
// above 500512, a date no firmware carries.
QString versionText(int firmwareDate);

// The crosses of the "BC" series number their firmware apart: "1.1" from
// 140712 on, "1.0" before.
bool isBcCross(const QString &serial);
// versionText(), or the "BC" text for a cross of that series.
QString versionTextFor(const QString &serial, double versionValue);

// The number a version text compares as: its dots removed and its space read
// as the decimal point, so "6.2.20 190825" is 6220.190825 and "5.0.53" is
// 5053. None for an empty text or one that does not read as a number.
std::optional<double> comparableValue(const QString &versionText);

enum class Compatibility {
    Unknown, // a "BC" cross, or a version that does not read as a number
    Yes,
    No,
};

// Whether the package's firmware may go onto the cross: never from a 5.x to
// a 6.x firmware, and never to an older version than the cross has.
Compatibility compatibilityOf(const QString &currentText, const QString &packageText);
// "YES", "NO", or empty for an unknown compatibility.
QString compatibilityText(Compatibility compatibility);

// Crosses at 6.2.20 or later keep their firmware when the package brings a
// configuration: only the configuration and the animations are sent.
constexpr int FirmwareKeptFrom = 6220;
