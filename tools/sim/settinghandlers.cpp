// The cross's side of the setting commands: each frame is checked the way a
// cross checks it (sums, digits, layouts), then kept and answered.

#include "tools/sim/framehandling.h"

#include "link/checksum.h"

#include <QDate>
#include <QJsonArray>

namespace {

// The byte a cross answers with when it takes a setting that is not answered by an echo or by a
// sum.
constexpr std::uint8_t kAcknowledged = 0xAA;

// Reads the byte as unsigned, so values above 0x7F compare and print as 0x80..0xFF rather than as
// negative chars; the index is not checked here.
std::uint8_t at(QByteArrayView bytes, qsizetype index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

// Holds for an empty text as well, since all_of over no bytes is true.
bool allDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

QString sumMismatch(QByteArrayView text, std::uint8_t sent)
{
    return QStringLiteral("sum8 of the text is %1, the frame says %2").arg(hexOf(sum8(text)), hexOf(sent));
}

Handling accepted(QJsonObject fields, std::optional<QByteArray> answer)
{
    Handling handling;
    handling.fields = std::move(fields);
    handling.answer = std::move(answer);
    handling.changed = true;
    return handling;
}

// Data is ten identifier bytes followed by their sum8 at index 10. The group is kept only when the
// sum matches, and the identifier is logged either way.
Handling syncGroup(CrossState &state, QByteArrayView data)
{
    const QByteArrayView identifier = data.first(10);
    const QJsonObject fields{{"identifier", QString::fromLatin1(identifier)}};
    if (sum8(identifier) != at(data, 10))
        return Handling::rejected(sumMismatch(identifier, at(data, 10)), fields);
    state.syncGroup = QString::fromLatin1(identifier);
    return accepted(fields, QByteArray(1, char(kAcknowledged)));
}

// Four ASCII digits (or a longer text of digits) followed by their sum8,
// answered by that sum.
Handling scheduleText(std::optional<QByteArray> &kept, QByteArrayView data, int expectedLength)
{
    // The last byte is the sum and everything before it is the text. An expectedLength of 0 skips
    // the length check, so any number of digits passes.
    const QByteArrayView text = data.first(data.size() - 1);
    const std::uint8_t sent = at(data, data.size() - 1);
    const QJsonObject fields{{"text", QString::fromLatin1(text)}};
    if (!allDigits(text))
        return Handling::rejected(QStringLiteral("the text holds a byte that is not a digit"), fields);
    if (expectedLength > 0 && text.size() != expectedLength)
        return Handling::rejected(
            QStringLiteral("the text has %1 digits, not %2").arg(text.size()).arg(expectedLength), fields);
    if (sum8(text) != sent)
        return Handling::rejected(sumMismatch(text, sent), fields);
    kept = text.toByteArray();
    // The answer repeats the sum the frame carried, which by now equals the computed one.
    return accepted(fields, QByteArray(1, char(sent)));
}

// Splits eight digits into a span of two times, e.g. "06301800" gives "06:30-18:00".
QString period(QByteArrayView digits)
{
    return QStringLiteral("%1:%2-%3:%4")
        .arg(QLatin1String(digits.sliced(0, 2)), QLatin1String(digits.sliced(2, 2)),
             QLatin1String(digits.sliced(4, 2)), QLatin1String(digits.sliced(6, 2)));
}

Handling weeklyHours(CrossState &state, QByteArrayView data)
{
    constexpr int dayDigits = 16;
    // The text must be 112 digits, 16 for each of seven days. It is already kept once scheduleText
    // accepts it, and a rejected frame returns here without any days.
    Handling handling = scheduleText(state.normalHours, data, 7 * dayDigits);
    if (!handling.error.isEmpty())
        return handling;
    QJsonArray days;
    for (int day = 0; day < 7; ++day) {
        const QByteArrayView digits = data.sliced(day * dayDigits, dayDigits);
        // Each day's 16 digits are two spans, so "0630120013302200" logs as "06:30-12:00
        // 13:30-22:00".
        days.append(period(digits.first(8)) + QLatin1Char(' ') + period(digits.sliced(8)));
    }
    handling.fields.insert("days", days);
    return handling;
}

// Reads exactly the first two characters; every caller passes a two-byte slice.
std::optional<int> twoDigits(QByteArrayView text)
{
    if (!allDigits(text))
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Seconds packed-decimal, "026" for 2026, month, day, weekday digit, hour, minute.
Handling clock(CrossState &state, QByteArrayView data)
{
    // The seconds byte is packed decimal, e.g. 0x45 means 45 seconds, so the high nibble must be
    // 0..5 and the low nibble 0..9.
    const std::uint8_t seconds = at(data, 0);
    const QByteArrayView year = data.sliced(1, 3);
    const std::optional<int> month = twoDigits(data.sliced(4, 2));
    const std::optional<int> day = twoDigits(data.sliced(6, 2));
    const std::optional<int> hour = twoDigits(data.sliced(9, 2));
    const std::optional<int> minute = twoDigits(data.sliced(11, 2));
    const int weekday = at(data, 8) - '0';
    const bool secondsRead = (seconds >> 4) <= 5 && (seconds & 0x0F) <= 9;
    // The three year digits are added to 2000, so "026" becomes 2026. A month or day out of range,
    // such as 02-30, leaves the QDate invalid, and the frame is refused.
    const QDate date =
        allDigits(year) && month && day ? QDate(2000 + year.toByteArray().toInt(), *month, *day) : QDate();
    if (!secondsRead || !date.isValid() || !hour || *hour > 23 || !minute || *minute > 59)
        return Handling::rejected(QStringLiteral("not a date and time: %1")
                                      .arg(QString::fromLatin1(data.toByteArray().toHex(' ').toUpper())));
    // The seconds byte is printed in hex, which for packed decimal shows its decimal digits: 0x09
    // gives "09" and 0x45 gives "45".
    const ClockSetting setting{date.toString(Qt::ISODate),
                               QStringLiteral("%1:%2:%3")
                                   .arg(*hour, 2, 10, QLatin1Char('0'))
                                   .arg(*minute, 2, 10, QLatin1Char('0'))
                                   .arg(seconds, 2, 16, QLatin1Char('0')),
                               weekday};
    const QJsonObject fields{{"date", setting.date}, {"time", setting.time}, {"weekday", weekday}};
    // The weekday is checked after the date is decoded, so the rejection carries the decoded
    // fields. It must match QDate's numbering, 1 for Monday through 7 for Sunday.
    if (weekday != date.dayOfWeek())
        return Handling::rejected(QStringLiteral("weekday %1 is not that of %2 (%3)")
                                      .arg(weekday)
                                      .arg(setting.date)
                                      .arg(date.dayOfWeek()),
                                  fields);
    state.clock = setting;
    return accepted(fields, QByteArray(1, char(kAcknowledged)));
}

Handling brightness(std::optional<BrightnessSetting> &kept, QByteArrayView data)
{
    // The digit is valid only when brightnessLevelName gives it a name. A three-byte frame must
    // also end in FF 27; other sizes are judged by the digit alone.
    const char digit = data[0];
    const QJsonObject fields{{"digit", QString(QLatin1Char(digit))}, {"level", brightnessLevelName(digit)}};
    if (brightnessLevelName(digit).isEmpty())
        return Handling::rejected(QStringLiteral("brightness %1 is not 0..3").arg(hexOf(std::uint8_t(digit))),
                                  fields);
    if (data.size() == 3 && data.sliced(1) != QByteArrayView("\xFF\x27"))
        return Handling::rejected(QStringLiteral("the normal program's brightness does not end with FF 27"),
                                  fields);
    kept = BrightnessSetting{digit};
    return accepted(fields, QByteArray(1, char(kAcknowledged)));
}

// Four values followed by their sum8. An accepted write is kept but given no answer.
Handling configurationWrite(CrossState &state, QByteArrayView data)
{
    const QByteArrayView values = data.first(4);
    const QJsonObject fields{{"summerTime", at(data, 0)},
                             {"maxBright", at(data, 1)},
                             {"mode", at(data, 2)},
                             {"month", at(data, 3)}};
    if (sum8(values) != at(data, 4))
        return Handling::rejected(sumMismatch(values, at(data, 4)), fields);
    state.configuration = {at(data, 0), at(data, 1), at(data, 2), at(data, 3)};
    return accepted(fields, std::nullopt);
}

// A read changes nothing. It only answers with the bytes of the kept configuration; no fields are
// set and changed is not set.
Handling configurationRead(const CrossState &state)
{
    Handling handling;
    handling.answer = state.configuration.bytes();
    return handling;
}

// The hardware options carry their value twice. Driver style and rotation
// are answered by the value, the others by 0xAA. A value the cross has no
// setting for is refused like a damaged frame.
// How a cross answers a hardware option it takes.
enum class OptionAnswer { Echo, Acknowledge };

// Both copies must agree before the value is judged. The value stored in kept is the one the
// caller has already translated, which need not be the raw byte.
Handling hardwareOption(std::optional<int> &kept, QByteArrayView data, int value, OptionAnswer answer,
                        bool known)
{
    const QJsonObject fields{{"value", value}};
    if (data[0] != data[1])
        return Handling::rejected(
            QStringLiteral("the two copies differ: %1 %2").arg(hexOf(at(data, 0)), hexOf(at(data, 1))),
            fields);
    if (!known)
        return Handling::rejected(QStringLiteral("no setting has the value %1").arg(hexOf(at(data, 0))),
                                  fields);
    kept = value;
    // An echo returns the second copy, which equals the first by this point.
    return accepted(fields, QByteArray(1, answer == OptionAnswer::Echo ? data[1] : char(kAcknowledged)));
}

// Driver style 01 (DM13) or 02 (595); rotation codes 00, 01, 03; outline 0 or 1;
// temperature correction -10..10 degrees in two's complement.
bool inRange(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool isRotationCode(std::uint8_t code)
{
    return code == 0x00 || code == 0x01 || code == 0x03;
}

} // namespace

// Two upper-case hex digits, e.g. 10 gives "0A".
QString hexOf(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Dispatches on the command code, where data is the bytes after the code. An unknown code is
// rejected without fields.
Handling handleSettingCommand(CrossState &state, std::uint8_t code, QByteArrayView data)
{
    switch (code) {
    case 0xA0:
        return syncGroup(state, data);
    case 0xA3:
        // Driver style is checked on the raw byte but kept one lower: 01 is stored as 0 and 02 as
        // 1, while 00 or 03 is refused.
        return hardwareOption(state.hardware.driverStyle, data, at(data, 0) - 1, OptionAnswer::Echo,
                              inRange(at(data, 0), 1, 2));
    case 0xA5:
        return scheduleText(state.switchOff, data, 4);
    case 0xA6:
        return scheduleText(state.switchOn, data, 4);
    case 0xA8:
        return configurationWrite(state, data);
    case 0xA9:
        return configurationRead(state);
    case 0xAB:
        return hardwareOption(state.hardware.rotation, data, at(data, 0), OptionAnswer::Echo,
                              isRotationCode(at(data, 0)));
    case 0xDA:
        return clock(state, data);
    case 0xDB:
        return weeklyHours(state, data);
    case 0xDC:
        return brightness(state.normalBrightness, data);
    case 0xDD:
        // Special hours have no fixed length, so any run of digits whose sum matches is kept.
        return scheduleText(state.specialHours, data, 0);
    case 0xDE:
        return brightness(state.specialBrightness, data);
    case 0xE0:
        return hardwareOption(state.hardware.outline, data, at(data, 0), OptionAnswer::Acknowledge,
                              inRange(at(data, 0), 0, 1));
    case 0xE1:
        // Temperature correction is read as a signed byte: 0xF6 is -10 and is taken, while 0x80 is
        // -128 and is refused.
        return hardwareOption(state.hardware.temperatureCorrection, data, static_cast<std::int8_t>(data[0]),
                              OptionAnswer::Acknowledge, inRange(static_cast<std::int8_t>(data[0]), -10, 10));
    }
    return Handling::rejected(QStringLiteral("unknown command code %1").arg(hexOf(code)));
}
