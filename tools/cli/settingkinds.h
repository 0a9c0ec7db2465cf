#pragma once

#include "app/settings/programkind.h"
#include "app/settings/result.h"
#include "link/framecodec.h"
#include "link/settingcommands.h"
#include "program/sendhistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class HomeFolder;
class SettingOptionReader;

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

// One kind of setting: its name and what `frame` and `send` do with it, in one
// row a kind; the command table (commandtable.cpp) gives each its options and
// help, and offers it to `send` when it is sendable().
struct SettingKindEntry {
    SettingKind kind = SettingKind::Clock;
    const char *name = ""; // the word after frame or send
    // Reads the kind's own options into the request; false, with the reason
    // printed, when one is wrong.
    bool (*read)(SettingRequest &request, SettingOptionReader &reader) = nullptr;
    // The schedule text the setting carries, from the settings of the home
    // folder as the editor loads them; none for most kinds.
    Result<QByteArray> (*scheduleText)(const SettingRequest &request, const HomeFolder &home) = nullptr;
    // The frame as it goes on the wire, or why it cannot be built.
    Result<QByteArray> (*frame)(const SettingRequest &request, const QByteArray &scheduleText) = nullptr;
    // Sends it over the link; none for the kinds only `frame` offers.
    LinkResult (*perform)(const SettingRequest &request, const QByteArray &scheduleText,
                          SettingCommands &commands) = nullptr;
    // What the send history keeps of it; none for the settings the editor
    // never sends on their own.
    std::optional<SendHistoryEntry> (*history)(const SettingRequest &request,
                                               const HomeFolder &home) = nullptr;

    // Whether `send` offers it; `frame` offers every kind.
    bool sendable() const { return perform != nullptr; }
    // The schedule text of `request`, empty for the kinds without one.
    Result<QByteArray> scheduleTextOf(const SettingRequest &request, const HomeFolder &home) const
    {
        return scheduleText ? scheduleText(request, home) : QByteArray();
    }
    std::optional<SendHistoryEntry> historyOf(const SettingRequest &request, const HomeFolder &home) const
    {
        return history ? history(request, home) : std::nullopt;
    }
};

// Every kind.
const std::vector<SettingKindEntry> &settingKindTable();
const SettingKindEntry &settingKindEntry(SettingKind kind);
