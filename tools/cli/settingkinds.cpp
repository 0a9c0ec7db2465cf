/*
 * Holds one row per SettingKind, tying together how its options are read, its schedule text, its
 * frame, its send and its history entry. parseSettingRequest finds a row by name and calls its
 * read. frame and perform then receive the schedule text the row's scheduleText produces, and
 * history says what to record. The table is built once, on first call, as a function-local static.
 * Each row names only what its kind has; the other pointers stay null, which is what sendable,
 * scheduleTextOf and historyOf test.
 */
#include "tools/cli/settingkinds.h"

#include "app/settings/inifile.h"
#include "link/crossmodel.h"
#include "link/hardwareoptions.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "tools/cli/settingreader.h"
#include "tools/cli/settingtexts.h"

#include <algorithm>

namespace {

// What each kind reads of its own options.

bool readClock(SettingRequest &request, SettingOptionReader &reader)
{
    if (!reader.isSet("at"))
        return true; // sent with the time of sending
    // emplace gives readAt a value to write into. On a bad time, the false return makes
    // parseSettingRequest drop the whole request.
    return reader.readAt(request.at.emplace());
}

bool readSync(SettingRequest &request, SettingOptionReader &reader)
{
    request.syncIdentifier = reader.value("id"); // the unsynchronised group unless given
    // The identifier is an address like a serial number.
    return isSerialNumber(request.syncIdentifier) ||
           reader.fail(QStringLiteral("--id must be 10 printable ASCII characters without a space"));
}

bool readBrightness(SettingRequest &request, SettingOptionReader &reader)
{
    // The program is read first; if it fails, && skips the level, so only one reason is printed.
    return reader.readProgram(request.program) && reader.readLevel(request.level);
}

bool readHours(SettingRequest &request, SettingOptionReader &reader)
{
    return reader.readProgram(request.program);
}

bool readNothing(SettingRequest &, SettingOptionReader &)
{
    return true;
}

bool readConfig(SettingRequest &request, SettingOptionReader &reader)
{
    return reader.readValues(request.values);
}

bool readBlock(SettingRequest &request, SettingOptionReader &reader)
{
    QByteArray command;
    // readHex accepts any whole number of bytes, including none, so the size is checked here: "E4"
    // passes, while "" or "E4 00" does not.
    if (!reader.readHex("command", command))
        return false;
    if (command.size() != 1)
        return reader.fail(QStringLiteral("--command must be one hexadecimal byte such as E4"));
    // Any byte value becomes the command; the three named commands only change the starting data.
    request.blockCommand = static_cast<BlockCommand>(static_cast<std::uint8_t>(command[0]));
    const bool plain = request.blockCommand == BlockCommand::BeginUpgrade ||
                       request.blockCommand == BlockCommand::EndUpgrade ||
                       request.blockCommand == BlockCommand::VersionQuery;
    // Begin upgrade, end upgrade and version query start from emptyBlockData(); other commands
    // start with no data. A given --data replaces either.
    request.blockData = plain ? emptyBlockData() : QByteArray();
    return !reader.isSet("data") || reader.readHex("data", request.blockData);
}

// One reader serves the four hardware kinds; the option picks the range and the message inside
// readHardwareValue.
template <HardwareOption option> bool readHardware(SettingRequest &request, SettingOptionReader &reader)
{
    return reader.readHardwareValue(option, request.hardwareValue);
}

// The frames, as `frame` prints them.

Result<QByteArray> clockFrame(const SettingRequest &request, const QByteArray &)
{
    // The time is checked before the payload is built. A time that checkClock refuses gives its
    // error and no frame.
    if (const Result<void> sendable = checkClock(*request.at); !sendable)
        return Failure{sendable.error()};
    return wrapCommand(clockPayload(request.serial, *request.at));
}

Result<QByteArray> syncFrame(const SettingRequest &request, const QByteArray &)
{
    return wrapCommand(syncGroupPayload(request.serial, request.syncIdentifier));
}

Result<QByteArray> brightnessFrame(const SettingRequest &request, const QByteArray &)
{
    // The same brightnessTail feeds this frame and the send in sendBrightness.
    return wrapCommand(brightnessPayload(request.serial, brightnessTail(request.program, request.level)));
}

Result<QByteArray> hoursFrame(const SettingRequest &request, const QByteArray &text)
{
    // The program kind picks the schedule command through hoursCommandOf; the text is what the
    // row's scheduleText, hoursTextFor, produced.
    return wrapCommand(schedulePayload(request.serial, hoursCommandOf(request.program), text));
}

// Switch-off and switch-on differ only in the command fixed by the template argument.
template <ScheduleCommand command>
Result<QByteArray> switchFrame(const SettingRequest &request, const QByteArray &text)
{
    return wrapCommand(schedulePayload(request.serial, command, text));
}

// The configuration and block frames come whole from their builders and are not passed through
// wrapCommand, unlike the payload kinds.
Result<QByteArray> configFrame(const SettingRequest &request, const QByteArray &)
{
    return configurationWriteFrame(request.serial, request.values);
}

Result<QByteArray> configReadFrame(const SettingRequest &request, const QByteArray &)
{
    return configurationReadBackFrame(request.serial);
}

Result<QByteArray> anyBlockFrame(const SettingRequest &request, const QByteArray &)
{
    return blockFrame(request.serial, request.blockCommand, request.blockData);
}

template <HardwareOption option>
Result<QByteArray> hardwareFrame(const SettingRequest &request, const QByteArray &)
{
    return wrapCommand(hardwarePayload(request.serial, option, request.hardwareValue));
}

// The sends, as `send` performs them: the outcome is the step CliLink prints.

LinkResult sendClock(const SettingRequest &request, const QByteArray &, SettingCommands &commands)
{
    // request.at is not passed; only the serial goes to sendClock.
    return commands.sendClock(request.serial);
}

LinkResult sendSync(const SettingRequest &request, const QByteArray &, SettingCommands &commands)
{
    return commands.sendSyncGroup(request.serial, request.syncIdentifier);
}

LinkResult sendBrightness(const SettingRequest &request, const QByteArray &, SettingCommands &commands)
{
    return commands.sendBrightness(request.serial, brightnessTail(request.program, request.level));
}

LinkResult sendHours(const SettingRequest &request, const QByteArray &text, SettingCommands &commands)
{
    return commands.sendSchedule(request.serial, hoursCommandOf(request.program), text);
}

template <ScheduleCommand command>
LinkResult sendSwitch(const SettingRequest &request, const QByteArray &text, SettingCommands &commands)
{
    return commands.sendSchedule(request.serial, command, text);
}

LinkResult sendConfig(const SettingRequest &request, const QByteArray &, SettingCommands &commands)
{
    return commands.setConfiguration(request.serial, request.values);
}

template <HardwareOption option>
LinkResult sendHardware(const SettingRequest &request, const QByteArray &, SettingCommands &commands)
{
    return commands.sendHardwareOption(request.serial, option, request.hardwareValue);
}

// What the history keeps: the clock, the brightness and the normal
// program's opening hours, to the one cross addressed.

SendHistoryEntry entryTo(const QString &serial, PendingSendKind kind)
{
    // Every entry records exactly one cross, with the current time as its send time.
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = {serial};
    return entry;
}

std::optional<SendHistoryEntry> clockHistory(const SettingRequest &request, const HomeFolder &)
{
    return entryTo(request.serial, PendingSendKind::Clock);
}

// The level sent, as the brightness window stores it: automatic 1, or
// manual 2 with the level.
std::optional<SendHistoryEntry> brightnessHistory(const SettingRequest &request, const HomeFolder &)
{
    SendHistoryEntry entry = entryTo(request.serial, PendingSendKind::Brightness);
    const bool automatic = request.level == BrightnessLevel::Automatic;
    // Example: automatic gives 1 and 1; manual high gives 2 and the enum value of High.
    entry.brightAutomatic = automatic ? 1 : 2;
    entry.brightLevel = automatic ? 1 : static_cast<int>(request.level);
    return entry;
}

std::optional<SendHistoryEntry> hoursHistory(const SettingRequest &request, const HomeFolder &home)
{
    // Special hours are not recorded, so sending hours for the special program leaves no history
    // entry.
    if (request.program == ProgramKind::Special)
        return std::nullopt;
    SendHistoryEntry entry = entryTo(request.serial, PendingSendKind::OpeningHours);
    // The text is rebuilt from the settings at the time of the call; the schedule text that was
    // sent is not passed in here.
    entry.hoursText = buildHoursText(loadWeekHours(IniFile(home.settingsFile()).snapshot()));
    return entry;
}

} // namespace

const std::vector<SettingKindEntry> &settingKindTable()
{
    using enum HardwareOption;
    // Rows without perform (config-read, block) are offered by frame only, and rows without
    // history are not recorded. Names must stay unique, since parseSettingRequest takes the first
    // row whose name matches.
    static const std::vector<SettingKindEntry> table = {
        {.kind = SettingKind::Clock,
         .name = "clock",
         .read = readClock,
         .frame = clockFrame,
         .perform = sendClock,
         .history = clockHistory},
        {.kind = SettingKind::Sync,
         .name = "sync",
         .read = readSync,
         .frame = syncFrame,
         .perform = sendSync},
        {.kind = SettingKind::Brightness,
         .name = "brightness",
         .read = readBrightness,
         .frame = brightnessFrame,
         .perform = sendBrightness,
         .history = brightnessHistory},
        {.kind = SettingKind::Hours,
         .name = "hours",
         .read = readHours,
         .scheduleText = hoursTextFor,
         .frame = hoursFrame,
         .perform = sendHours,
         .history = hoursHistory},
        {.kind = SettingKind::SwitchOff,
         .name = "switch-off",
         .read = readNothing,
         .scheduleText = switchOffTextFor,
         .frame = switchFrame<ScheduleCommand::SwitchOff>,
         .perform = sendSwitch<ScheduleCommand::SwitchOff>},
        {.kind = SettingKind::SwitchOn,
         .name = "switch-on",
         .read = readNothing,
         .scheduleText = switchOnTextFor,
         .frame = switchFrame<ScheduleCommand::SwitchOn>,
         .perform = sendSwitch<ScheduleCommand::SwitchOn>},
        {.kind = SettingKind::Config,
         .name = "config",
         .read = readConfig,
         .frame = configFrame,
         .perform = sendConfig},
        {.kind = SettingKind::ConfigRead,
         .name = "config-read",
         .read = readNothing,
         .frame = configReadFrame},
        {.kind = SettingKind::Block, .name = "block", .read = readBlock, .frame = anyBlockFrame},
        {.kind = SettingKind::Outline,
         .name = "outline",
         .read = readHardware<Outline>,
         .frame = hardwareFrame<Outline>,
         .perform = sendHardware<Outline>},
        {.kind = SettingKind::Temperature,
         .name = "temperature",
         .read = readHardware<Temperature>,
         .frame = hardwareFrame<Temperature>,
         .perform = sendHardware<Temperature>},
        {.kind = SettingKind::Driver,
         .name = "driver",
         .read = readHardware<DriverStyle>,
         .frame = hardwareFrame<DriverStyle>,
         .perform = sendHardware<DriverStyle>},
        {.kind = SettingKind::Rotation,
         .name = "rotation",
         .read = readHardware<Rotation>,
         .frame = hardwareFrame<Rotation>,
         .perform = sendHardware<Rotation>},
    };
    return table;
}

const SettingKindEntry &settingKindEntry(SettingKind kind)
{
    const std::vector<SettingKindEntry> &kinds = settingKindTable();
    // Every SettingKind enumerator has a row, so the search always finds one. A kind added to the
    // enum needs a row here before this is called with it.
    return *std::find_if(kinds.begin(), kinds.end(),
                         [kind](const SettingKindEntry &entry) { return entry.kind == kind; });
}
