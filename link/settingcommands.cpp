/*
 * Builds the byte payloads of the setting commands and sends them to crosses over the serial link.
 * Free functions turn a value into bytes and check it first, so a bad value is refused without
 * touching the port. Each SettingCommands method picks the link call that matches how the cross
 * answers that command: plain acknowledge, echo, schedule checksum, write then read back, or raw
 * bytes. It then passes the outcome through finish, which reports it as one step. The *ToAll
 * methods run one command over every cross of a send record. Sync group and clock run port
 * discovery before they build anything.
 */
#include "link/settingcommands.h"

#include "link/checksum.h"
#include "link/clock.h"
#include "link/portdiscovery.h"
#include "link/senddatabase.h"
#include "link/seriallink.h"

#include <algorithm>

namespace {

// Inclusive bounds shared by checkClock and its error message; clockData relies on them, because
// only these years have a four-digit form whose last three digits name the year.
constexpr int FirstClockYear = 2000;
constexpr int LastClockYear = 2099;

// "SERVICE": plain ASCII, so it contains none of the markers of either framing
// (55, FF, F0, 7E, A5, A6) and a cross cannot mistake it for a frame.
constexpr char kServiceSequence[] = "SERVICE";

// Pads to at least two digits: 7 gives "07", 12 gives "12". The callers pass month, day, hour and
// minute, so the result is always two characters.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Packs tens into the high nibble and units into the low one, so 45 becomes 0x45; this holds for
// 0..99, and seconds are 0..59.
char packedDecimal(int value)
{
    return static_cast<char>(((value / 10) << 4) | (value % 10));
}

// The final return covers a value outside the four enumerators, which falls back to the automatic
// digit.
char levelDigit(BrightnessLevel level)
{
    switch (level) {
    case BrightnessLevel::Automatic:
        return '0';
    case BrightnessLevel::Low:
        return '1';
    case BrightnessLevel::Normal:
        return '2';
    case BrightnessLevel::High:
        return '3';
    }
    return '0';
}

// These names label the reported steps and fill the error text of checkScheduleText.
QString scheduleStepName(ScheduleCommand command)
{
    switch (command) {
    case ScheduleCommand::NormalHours:
        return QStringLiteral("hours");
    case ScheduleCommand::SpecialHours:
        return QStringLiteral("special hours");
    case ScheduleCommand::SwitchOff:
        return QStringLiteral("switch-off");
    case ScheduleCommand::SwitchOn:
        return QStringLiteral("switch-on");
    }
    return {};
}

// Clamps the record's count, so a negative Count gives no iterations and a larger one stops at
// MaxCrosses.
int crossCount(const SendDatabase &record)
{
    return std::clamp(record.Count, 0, SendDatabase::MaxCrosses);
}

// Every cross of the record gets the command, also after one has failed.
template <typename Send> bool sendToEveryCross(const SendDatabase &record, Send send)
{
    bool allDone = true;
    // send() stands to the left of &&, so it is called for each cross. With allDone on the left,
    // short-circuiting would skip every cross after the first failure.
    for (int i = 0; i < crossCount(record); ++i)
        allDone = send(record.Number[i]) && allDone;
    return allDone;
}

} // namespace

QString unsynchronisedIdentifier()
{
    return QStringLiteral("00000-0000");
}

QByteArray switchTimeUnused()
{
    return QByteArrayLiteral("2400");
}

// The checksum byte is the 8-bit sum of the identifier's wire bytes alone, taken before it is
// appended, and it travels inside the command data.
QByteArray syncGroupPayload(const QString &serial, const QString &syncIdentifier)
{
    QByteArray data = wireBytes(syncIdentifier);
    data.append(static_cast<char>(sum8(data)));
    return commandPayload(serial, CommandCode::SyncGroup, data);
}

// An invalid QDateTime fails even when its year looks in range; 2100-01-01 fails because of the
// year, and the message shows the time that was read.
Result<void> checkClock(const QDateTime &localTime)
{
    const int year = localTime.date().year();
    if (localTime.isValid() && year >= FirstClockYear && year <= LastClockYear)
        return {};
    return fail(QStringLiteral("the clock reads %1; a cross keeps the years %2 to %3 only")
                    .arg(localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    .arg(FirstClockYear)
                    .arg(LastClockYear));
}

// Layout: one packed-decimal seconds byte, then 3 year, 2 month, 2 day, 1 weekday, 2 hour and 2
// minute digits, 13 bytes in all. Wednesday 2024-03-06 14:05:30 gives 0x30 "024" "03" "06" "3"
// "14" "05". sendClock runs checkClock first.
QByteArray clockData(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    QByteArray data;
    data.append(packedDecimal(time.second()));
    // "2024".mid(1, 3) is "024"; the leading century digit is dropped.
    data += QString::number(date.year()).mid(1, 3).toLatin1();
    data += twoDigits(date.month()).toLatin1();
    data += twoDigits(date.day()).toLatin1();
    data += QString::number(date.dayOfWeek()).toLatin1(); // 1 Monday .. 7 Sunday
    data += twoDigits(time.hour()).toLatin1();
    data += twoDigits(time.minute()).toLatin1();
    return data;
}

QByteArray clockPayload(const QString &serial, const QDateTime &localTime)
{
    return commandPayload(serial, CommandCode::Clock, clockData(localTime));
}

// The tail carries its own leading command byte; an unknown program gives an empty tail.
QByteArray brightnessTail(ProgramKind program, BrightnessLevel level)
{
    switch (program) {
    case ProgramKind::Normal:
        return QByteArray("\xDC", 1) + levelDigit(level) + QByteArray("\xFF\x27", 2);
    case ProgramKind::Special:
        return QByteArray("\xDE", 1) + levelDigit(level);
    }
    return {};
}

// Assembled by hand rather than through commandPayload: FF 00, the serial's wire bytes, then the
// tail as stored, with no checksum added here.
QByteArray brightnessPayload(const QString &serial, const QByteArray &brightnessTail)
{
    return QByteArray("\xFF\x00", 2) + wireBytes(serial) + brightnessTail;
}

// Unknown commands get 0, so checkScheduleText then fails any non-empty text.
int scheduleTextLength(ScheduleCommand command)
{
    switch (command) {
    case ScheduleCommand::NormalHours:
        return 112;
    case ScheduleCommand::SpecialHours:
        return 72;
    case ScheduleCommand::SwitchOff:
    case ScheduleCommand::SwitchOn:
        return 4;
    }
    return 0;
}

Result<void> checkScheduleText(ScheduleCommand command, const QByteArray &text)
{
    const int length = scheduleTextLength(command);
    // all_of is true on empty text, so the length test is what rejects "".
    const bool digits = std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (digits && text.size() == length)
        return {};
    return fail(QStringLiteral("the %1 text must be %2 digits").arg(scheduleStepName(command)).arg(length));
}

ScheduleCommand hoursCommandOf(ProgramKind program)
{
    switch (program) {
    case ProgramKind::Normal:
        return ScheduleCommand::NormalHours;
    case ProgramKind::Special:
        return ScheduleCommand::SpecialHours;
    }
    return ScheduleCommand::NormalHours;
}

// The code byte is the enum's value itself, and the appended checksum is the 8-bit sum of the
// digits only.
QByteArray schedulePayload(const QString &serial, ScheduleCommand command, const QByteArray &text)
{
    QByteArray data = text;
    data.append(static_cast<char>(sum8(text)));
    return commandPayload(serial, static_cast<std::uint8_t>(command), data);
}

QByteArray serviceSequence()
{
    // sizeof counts the terminating null, so subtracting one leaves the seven letters.
    return QByteArray(kServiceSequence, sizeof(kServiceSequence) - 1);
}

SettingCommands::SettingCommands(SerialLink &link, PortSelection &ports, LinkClock &clock,
                                 LinkReporter &reporter)
    : m_link(link)
    , m_ports(ports)
    , m_clock(clock)
    , m_reporter(reporter)
{
}

// The step label gets the serial appended after a space unless the serial is empty. The result
// comes back unchanged, so callers can return finish(...) directly.
LinkResult SettingCommands::finish(const QString &step, const QString &serial, const LinkResult &result)
{
    m_reporter.stepFinished(serial.isEmpty() ? step : step + QLatin1Char(' ') + serial, result);
    return result;
}

LinkResult SettingCommands::sendSyncGroup(const QString &serial, const QString &syncIdentifier)
{
    m_ports.discover();
    return finish(QStringLiteral("sync"), serial,
                  m_link.SendCommand(syncGroupPayload(serial, syncIdentifier)));
}

LinkResult SettingCommands::sendClock(const QString &serial)
{
    m_ports.discover();
    // The time is read once, after discovery, and that same value is both checked and encoded, so
    // the check and the payload cannot disagree.
    const QDateTime now = m_clock.localNow();
    if (const Result<void> sendable = checkClock(now); !sendable)
        return finish(QStringLiteral("clock"), serial,
                      linkFailure(LinkOutcome::NotSendable, sendable.error().message));
    return finish(QStringLiteral("clock"), serial, m_link.SendCommandEcho(clockPayload(serial, now)));
}

LinkResult SettingCommands::sendBrightness(const QString &serial, const QByteArray &brightnessTail)
{
    return finish(QStringLiteral("brightness"), serial,
                  m_link.SendCommand(brightnessPayload(serial, brightnessTail)));
}

LinkResult SettingCommands::sendSchedule(const QString &serial, ScheduleCommand command,
                                         const QByteArray &text)
{
    if (const Result<void> sendable = checkScheduleText(command, text); !sendable) {
        return finish(scheduleStepName(command), serial,
                      linkFailure(LinkOutcome::NotSendable, sendable.error().message));
    }
    // SendSchedule gets the same sum8(text) that schedulePayload appends, so it can compare it
    // with the cross's answer.
    return finish(scheduleStepName(command), serial,
                  m_link.SendSchedule(schedulePayload(serial, command, text), sum8(text)));
}

LinkResult SettingCommands::setConfiguration(const QString &serial, const ConfigurationValues &values)
{
    // Write and read-back are reported as two separate steps; when the write fails, its result is
    // returned and no read-back is tried.
    const LinkResult written = finish(QStringLiteral("config write"), serial,
                                      m_link.WriteConfiguration(configurationWriteFrame(serial, values)));
    if (!written.ok())
        return written;
    m_clock.pause(linktiming::ConfigurationSettle);
    return finish(QStringLiteral("config read-back"), serial,
                  m_link.ReadBackConfiguration(configurationReadBackFrame(serial), values.bytes()));
}

LinkResult SettingCommands::sendServiceSequence()
{
    // The loop tests result.ok() before the first send, so it relies on a default LinkResult
    // reading as ok. It stops at the first failed round, and only that last result is reported.
    LinkResult result;
    for (int round = 0; round < ServiceSequenceRepeats && result.ok(); ++round)
        result = m_link.SendRaw(serviceSequence());
    return finish(QStringLiteral("service"), QString(), result);
}

LinkResult SettingCommands::sendHardwareOption(const QString &serial, HardwareOption option, int value)
{
    const QByteArray payload = hardwarePayload(serial, option, value);
    // Starts as a failure, because hardwarePayload returns an empty payload for an out-of-range
    // value. A payload that is sent replaces this result with the link's own.
    LinkResult result = linkFailure(LinkOutcome::WriteFailed,
                                    QStringLiteral("nothing written: %1 is out of range").arg(value));
    if (!payload.isEmpty()) {
        switch (hardwareAcknowledgement(option)) {
        case HardwareAcknowledgement::Acknowledged:
            result = m_link.SendCommand(payload);
            break;
        case HardwareAcknowledgement::Echoed:
            result = m_link.SendCommandEcho(payload);
            break;
        }
    }
    return finish(hardwareOptionName(option), serial, result);
}

bool SettingCommands::sendSyncGroupToAll(const SendDatabase &record, const QString &syncIdentifier)
{
    return sendToEveryCross(
        record, [&](const QString &serial) { return sendSyncGroup(serial, syncIdentifier).ok(); });
}

bool SettingCommands::sendClockToAll(const SendDatabase &record)
{
    return sendToEveryCross(record, [&](const QString &serial) { return sendClock(serial).ok(); });
}

bool SettingCommands::sendBrightnessToAll(const SendDatabase &record)
{
    return sendToEveryCross(
        record, [&](const QString &serial) { return sendBrightness(serial, record.Brightness).ok(); });
}

bool SettingCommands::sendHoursToAll(const SendDatabase &record, ProgramKind program)
{
    // For the normal program, three schedule sends go to each cross; the call stays left of &&
    // each time, so switch-off and switch-on are still sent after an earlier failure.
    return sendToEveryCross(record, [&](const QString &serial) {
        bool done = sendSchedule(serial, hoursCommandOf(program), record.Timeness).ok();
        if (program == ProgramKind::Normal) {
            done = sendSchedule(serial, ScheduleCommand::SwitchOff, record.TimeStop).ok() && done;
            done = sendSchedule(serial, ScheduleCommand::SwitchOn, record.TimeStart).ok() && done;
        }
        return done;
    });
}
