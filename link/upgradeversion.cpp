/*
 * Turns a firmware version value into its display text, and compares display texts for
 * compatibility. versionTextFor() picks the "BC" text or goes through versionText(), which looks
 * the date up in the row table. comparableValue() turns such a text back into a number, and
 * compatibilityOf() compares two of them.
 */
#include "link/upgradeversion.h"

#include <algorithm>
#include <cmath>

namespace {

// The first firmware date of each row of the version table and its text;
// dates before the first row are "5.0.53" without a date.
struct VersionRow {
    int from;
    const char *text;
};

constexpr VersionRow kVersionRows[] = {
    {140712, "5.0.53"}, {150606, "6.0.00"}, {150607, "5.0.53"}, {150613, "5.0.55"}, {150704, "6.0.00"},
    {160614, "6.0.10"}, {170914, "6.2.00"}, {190123, "6.2.10"}, {190415, "6.2.20"}, {190826, "6.3.00"},
};
constexpr int kFirstDatedVersion = 140712;
constexpr int kLastKnownDate = 500512;

} // namespace

int firmwareDate(double versionValue)
{
    return int(std::floor(versionValue));
}

QString versionText(int firmwareDate)
{
    if (firmwareDate < kFirstDatedVersion)
        return QStringLiteral("5.0.53");
    if (firmwareDate > kLastKnownDate)
        return {};
    const char *text = kVersionRows[0].text;
    // The rows ascend by date and every row not after the date overwrites text, so the last
    // matching row wins: 190825 stops at the 190415 row and gives "6.2.20 190825".
    for (const VersionRow &row : kVersionRows) {
        if (firmwareDate >= row.from)
            text = row.text;
    }
    return QLatin1String(text) + QLatin1Char(' ') + QString::number(firmwareDate);
}

bool isBcCross(const QString &serial)
{
    // Matches "BC" anywhere in the serial, case-sensitively.
    return serial.contains(QLatin1String("BC"));
}

QString versionTextFor(const QString &serial, double versionValue)
{
    const int date = firmwareDate(versionValue);
    if (isBcCross(serial))
        return date >= kFirstDatedVersion ? QStringLiteral("1.1") : QStringLiteral("1.0");
    return versionText(date);
}

std::optional<double> comparableValue(const QString &versionText)
{
    // "6.2.20 190825" loses its dots to become "6220 190825", and its space becomes the point,
    // giving 6220.190825. A text with two spaces leaves a point in the fraction and is refused by
    // the digit check.
    QString number = versionText;
    number.remove(QLatin1Char('.'));
    number.replace(QLatin1Char(' '), QLatin1Char('.'));
    // Digits, and at most one point between digits: nothing else reads as a version.
    static const auto isDigit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? number : number.left(point);
    const QString fraction = point < 0 ? QString() : number.mid(point + 1);
    if (whole.isEmpty() || (point >= 0 && fraction.isEmpty()) ||
        !std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    return number.toDouble();
}

Compatibility compatibilityOf(const QString &currentText, const QString &packageText)
{
    const std::optional<double> current = comparableValue(currentText);
    const std::optional<double> package = comparableValue(packageText);
    if (!current || !package)
        return Compatibility::Unknown;
    // The leading-digit test runs on the texts, so a 5.x to 6.x load is refused even where the
    // numbers alone would allow it. Otherwise only a package lower than the current value is
    // refused, and equal values are compatible.
    if (currentText.startsWith(QLatin1Char('5')) && packageText.startsWith(QLatin1Char('6')))
        return Compatibility::No;
    return *current > *package ? Compatibility::No : Compatibility::Yes;
}

QString compatibilityText(Compatibility compatibility)
{
    switch (compatibility) {
    case Compatibility::Yes:
        return QStringLiteral("YES");
    case Compatibility::No:
        return QStringLiteral("NO");
    case Compatibility::Unknown:
        break;
    }
    return {};
}
