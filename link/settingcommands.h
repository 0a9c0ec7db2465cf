#pragma once

#include "app/settings/programkind.h"
#include "link/framecodec.h"
#include "link/hardwareoptions.h"
#include "link/linkresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

struct SendDatabase;
class LinkClock;
class PortSelection;
class SerialLink;

// The settings a cross keeps besides its program: synchronisation group,
// clock, brightness, opening hours, daily switch-off and switch-on, system
// configuration, and the service sequence.

enum class BrightnessLevel {
    Automatic, // '0'
    Low,       // '1'
    Normal,    // '2'
    High,      // '3'
};

enum class ScheduleCommand : std::uint8_t {
    NormalHours = 0xDB,
    SpecialHours = 0xDD,
    SwitchOff = 0xA5,
    SwitchOn = 0xA6,
};

// The identifier of crosses that are not synchronised with others.
QString unsynchronisedIdentifier(); // "00000-0000"
// The text a disabled switch-off or switch-on time sends.
QByteArray switchTimeUnused(); // "2400"

QByteArray syncGroupPayload(const QString &serial, const QString &syncIdentifier);
// The cross keeps the year as its last three digits: only 2000..2099 can be
// sent. Ok when `localTime` can be sent, else why not.
Result<void> checkClock(const QDateTime &localTime);
// The 13 data bytes of the clock command for a local date and time of
// 2000..2099.
QByteArray clockData(const QDateTime &localTime);
QByteArray clockPayload(const QString &serial, const QDateTime &localTime);
// The brightness text a validated brightness choice leaves in the send record:
// DC digit FF 27 for the normal program, DE digit for the special one.
QByteArray brightnessTail(ProgramKind program, BrightnessLevel level);
QByteArray brightnessPayload(const QString &serial, const QByteArray &brightnessTail);
ScheduleCommand hoursCommandOf(ProgramKind program);
// The digits a schedule text has: 112 weekly hours, 72 special periods, 4
// switch-off or switch-on.
int scheduleTextLength(ScheduleCommand command);
// Ok when `text` can be the text of `command`, else why not (it is not all
// digits of the command's length).
Result<void> checkScheduleText(ScheduleCommand command, const QByteArray &text);
// FF 00, serial, code, text, sum8(text).
QByteArray schedulePayload(const QString &serial, ScheduleCommand command, const QByteArray &text);
// The seven bytes the about window's hidden panel writes, and how often.
QByteArray serviceSequence();
constexpr int ServiceSequenceRepeats = 12;

// The setting commands over a serial link. Each reports its own outcome to the
// reporter as one step and returns it; a failed command does not stop the
// commands of a send record, which go on with the next cross.
class SettingCommands
{
public:
    SettingCommands(SerialLink &link, PortSelection &ports, LinkClock &clock, LinkReporter &reporter);

    LinkResult sendSyncGroup(const QString &serial, const QString &syncIdentifier);
    // Built from the local time at the moment of sending, after discovery; a
    // time outside 2000..2099 (a broken system clock) is not sent.
    LinkResult sendClock(const QString &serial);
    LinkResult sendBrightness(const QString &serial, const QByteArray &brightnessTail);
    // A text that is not the command's digits is not sent: the windows and
    // the command-line tool refuse such values before, this is the last guard.
    LinkResult sendSchedule(const QString &serial, ScheduleCommand command, const QByteArray &text);
    // Write, pause 100 ms, read back: set when the cross answers the same four bytes.
    LinkResult setConfiguration(const QString &serial, const ConfigurationValues &values);
    LinkResult sendServiceSequence();
    // One hardware option of the port window: outline and temperature are
    // answered by 0xAA, driver style and rotation by their byte echoed. A value
    // out of range writes nothing and fails.
    LinkResult sendHardwareOption(const QString &serial, HardwareOption option, int value);

    // The same for every cross of a send record; true when every step succeeded.
    bool sendSyncGroupToAll(const SendDatabase &record, const QString &syncIdentifier);
    bool sendClockToAll(const SendDatabase &record);
    bool sendBrightnessToAll(const SendDatabase &record);
    // The opening hours, and for the normal program the switch-off and switch-on.
    bool sendHoursToAll(const SendDatabase &record, ProgramKind program);

private:
    LinkResult finish(const QString &step, const QString &serial, const LinkResult &result);

    SerialLink &m_link;
    PortSelection &m_ports;
    LinkClock &m_clock;
    LinkReporter &m_reporter;
};
