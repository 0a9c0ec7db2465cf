#pragma once

#include "link/framecodec.h"
#include "link/hardwareoptions.h"
#include "link/settingcommands.h"
#include "tools/cli/clicontext.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The setting a `frame` or `send` command is about, with its options.
enum class SettingKind {
    Clock,
    Sync,
    Brightness,
    Hours,
    SwitchOff,
    SwitchOn,
    Config,
    ConfigRead,
    Block,
    Outline,
    Temperature,
    Driver,
    Rotation,
};

// The port window's option a kind sets, if it is one of them.
std::optional<HardwareOption> hardwareOptionOf(SettingKind kind);

struct SettingRequest {
    SettingKind kind = SettingKind::Clock;
    QString serial;
    std::optional<QDateTime> at; // frame clock only (--at, parseCliTime); send uses the time of sending
    QString syncIdentifier;
    ProgramKind program = ProgramKind::Normal;
    BrightnessLevel level = BrightnessLevel::Automatic;
    ConfigurationValues values;
    BlockCommand blockCommand = BlockCommand::VersionQuery;
    QByteArray blockData;
    int hardwareValue = 0; // outline, temperature, driver, rotation: the window's choice
    QString port;          // send only: the device to use, bypassing discovery
};

enum class SettingUse {
    Frame, // print the frame
    Send,  // perform it on a serial device
};

// The request of "frame KIND" or "send KIND" (the command table says which
// options each kind takes). Prints the reason and returns nullopt when a value
// is not understood.
std::optional<SettingRequest> parseSettingRequest(SettingUse use, const CliArguments &arguments,
                                                  CliContext &context);

// A serial number or sync identifier: 10 printable ASCII characters without a
// space, the rule of isSerialNumber.
bool isTenCharacterAddress(const QString &text);
