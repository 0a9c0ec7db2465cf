/*
 * Renders a simulated cross's state as a JSON object and holds small conversions used around it.
 * toJson builds the snapshot from helpers. Absent optionals become JSON null, so every key is
 * always present. Block images become a size, block count, completeness flag and SHA-256. Program
 * items split into normal and special lists, and animations are keyed by number. pageRows turns
 * page bytes into rows of '#' and '.'. VersionBytes::text gives the version as text, and
 * Configuration::bytes packs the configuration into four bytes.
 */
#include "tools/sim/crossstate.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace {

QJsonValue optionalText(const std::optional<QByteArray> &text)
{
    return text ? QJsonValue(QString::fromLatin1(*text)) : QJsonValue();
}

QJsonValue optionalNumber(const std::optional<int> &number)
{
    return number ? QJsonValue(*number) : QJsonValue();
}

QJsonValue brightnessJson(const std::optional<BrightnessSetting> &brightness)
{
    if (!brightness)
        return {};
    // An unknown digit still gives its digit, with an empty level name.
    return QJsonObject{{"digit", QString(QLatin1Char(brightness->digit))},
                       {"level", brightnessLevelName(brightness->digit)}};
}

QJsonObject imageJson(const BlockImage &image)
{
    return QJsonObject{
        {"size", int(image.bytes.size())},
        {"blocks", image.blocks},
        {"complete", image.complete},
        {"sha256",
         QString::fromLatin1(QCryptographicHash::hash(image.bytes, QCryptographicHash::Sha256).toHex())},
    };
}

QJsonObject itemJson(const ProgramItem &item)
{
    QJsonObject json{
        {"sequence", item.sequence},
        {"code", item.code},
        {"dateWindow", QString::fromLatin1(item.dateWindow.toHex(' ').toUpper())},
        {"timeFlag", item.timeFlag},
        {"check", item.check},
        {"inEffect", item.inEffect},
        {"outEffect", item.outEffect},
        {"speed", item.speed},
        {"pause", item.pause},
        {"showlab", item.showlab},
    };
    // Page fields appear only for items that have pages; other items carry just the ten fixed
    // fields.
    if (item.pageCount == 0)
        return json;
    QJsonArray pages;
    for (const auto &[index, page] : item.pages)
        pages.append(QJsonObject{{"index", index}, {"rows", QJsonArray::fromStringList(page.rows)}});
    QJsonArray continued;
    for (const int sequence : item.continuedUnder)
        continued.append(sequence);
    json.insert("pageCount", item.pageCount);
    json.insert("pageBytes", item.pageBytes);
    json.insert("pages", pages);
    json.insert("continuedUnder", continued);
    return json;
}

QJsonObject programsJson(const std::map<int, ProgramItem> &items)
{
    QJsonArray normal;
    QJsonArray special;
    for (const auto &[sequence, item] : items)
        (sequence < 100 ? normal : special).append(itemJson(item));
    return QJsonObject{{"normal", normal}, {"special", special}};
}

QJsonObject animationsJson(const std::map<int, AnimationImage> &animations)
{
    QJsonObject json;
    for (const auto &[number, animation] : animations) {
        QJsonObject entry = imageJson(animation.image);
        entry.insert("totalSize", animation.totalSize);
        entry.insert("staticFrames", animation.staticFrames);
        entry.insert("mirrorId", animation.mirrorId);
        // JSON keys must be strings, and QJsonObject keeps its keys sorted as text, so "10" comes
        // before "9".
        json.insert(QString::number(number), entry);
    }
    return json;
}

} // namespace

QByteArray Configuration::bytes() const
{
    // Four bytes in the order summerTime, maxBright, mode, month, each cut to one byte.
    const char values[] = {char(summerTime), char(maxBright), char(mode), char(month)};
    return QByteArray(values, sizeof values);
}

QString VersionBytes::text() const
{
    // Year, month and day print as two hex digits each, so packed-decimal bytes read as their
    // decimal digits; sub prints in decimal. Bytes 12 34 56 with sub 7 give "123456.7".
    return QStringLiteral("%1%2%3.%4")
        .arg(year, 2, 16, QLatin1Char('0'))
        .arg(month, 2, 16, QLatin1Char('0'))
        .arg(day, 2, 16, QLatin1Char('0'))
        .arg(sub);
}

QString brightnessLevelName(char digit)
{
    switch (digit) {
    case '0':
        return QStringLiteral("automatic");
    case '1':
        return QStringLiteral("low");
    case '2':
        return QStringLiteral("normal");
    case '3':
        return QStringLiteral("high");
    default:
        return QString();
    }
}

QStringList pageRows(QByteArrayView pageBytes, int height)
{
    // The bytes form column strips of height bytes each: byte strip*height+row holds eight pixels
    // of that row, most significant bit leftmost. With height 2 and bytes 80 01 FF 00, row 0 is
    // "#.......########" and row 1 is ".......#........". Bytes beyond the last whole strip are
    // ignored.
    const int strips = int(pageBytes.size()) / height;
    QStringList rows;
    for (int row = 0; row < height; ++row) {
        QString text;
        for (int strip = 0; strip < strips; ++strip) {
            const auto byte = static_cast<std::uint8_t>(pageBytes[strip * height + row]);
            for (int bit = 7; bit >= 0; --bit)
                text += (byte >> bit) & 1 ? QLatin1Char('#') : QLatin1Char('.');
        }
        rows.append(text);
    }
    return rows;
}

QJsonObject CrossState::toJson() const
{
    // Stays null while no clock has been set.
    QJsonValue clockJson;
    if (clock)
        clockJson = QJsonObject{{"date", clock->date}, {"time", clock->time}, {"weekday", clock->weekday}};
    // The firmware entry is the image summary plus whether an upgrade is under way and how many
    // have completed.
    QJsonObject firmwareJson = imageJson(firmware.image);
    firmwareJson.insert("upgrading", firmware.upgrading);
    firmwareJson.insert("upgrades", firmware.upgrades);
    // Brightness and hours each hold a normal and a special entry, matching the split of the
    // programs.
    return QJsonObject{
        {"syncGroup", syncGroup ? QJsonValue(*syncGroup) : QJsonValue()},
        {"clock", clockJson},
        {"brightness", QJsonObject{{"normal", brightnessJson(normalBrightness)},
                                   {"special", brightnessJson(specialBrightness)}}},
        {"hours",
         QJsonObject{{"normal", optionalText(normalHours)}, {"special", optionalText(specialHours)}}},
        {"switchOff", optionalText(switchOff)},
        {"switchOn", optionalText(switchOn)},
        {"configuration", QJsonObject{{"summerTime", configuration.summerTime},
                                      {"maxBright", configuration.maxBright},
                                      {"mode", configuration.mode},
                                      {"month", configuration.month}}},
        {"hardware", QJsonObject{{"driverStyle", optionalNumber(hardware.driverStyle)},
                                 {"rotation", optionalNumber(hardware.rotation)},
                                 {"outline", optionalNumber(hardware.outline)},
                                 {"temperatureCorrection", optionalNumber(hardware.temperatureCorrection)}}},
        {"programs", programsJson(items)},
        {"firmware", firmwareJson},
        {"animations", animationsJson(animations)},
        {"version", version ? QJsonValue(version->text()) : QJsonValue()},
        {"displayStarts", displayStarts},
    };
}
