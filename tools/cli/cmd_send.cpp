#include "tools/cli/clihistory.h"
#include "tools/cli/clilink.h"
#include "tools/cli/commands.h"
#include "tools/cli/settingoptions.h"
#include "tools/cli/settingtexts.h"

namespace {

void perform(const SettingRequest &request, const QByteArray &scheduleText, SettingCommands &commands)
{
    switch (request.kind) {
    case SettingKind::Clock:
        commands.sendClock(request.serial);
        return;
    case SettingKind::Sync:
        commands.sendSyncGroup(request.serial, request.syncIdentifier);
        return;
    case SettingKind::Brightness:
        commands.sendBrightness(request.serial, brightnessTail(request.program, request.level));
        return;
    case SettingKind::Hours:
        commands.sendSchedule(request.serial, hoursCommandOf(request.program), scheduleText);
        return;
    case SettingKind::SwitchOff:
        commands.sendSchedule(request.serial, ScheduleCommand::SwitchOff, scheduleText);
        return;
    case SettingKind::SwitchOn:
        commands.sendSchedule(request.serial, ScheduleCommand::SwitchOn, scheduleText);
        return;
    case SettingKind::Config:
        commands.setConfiguration(request.serial, request.values);
        return;
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        commands.sendHardwareOption(request.serial, *hardwareOptionOf(request.kind), request.hardwareValue);
        return;
    case SettingKind::ConfigRead:
    case SettingKind::Block:
        return; // not offered by `send`
    }
}

bool needsScheduleText(SettingKind kind)
{
    return kind == SettingKind::Hours || kind == SettingKind::SwitchOff || kind == SettingKind::SwitchOn;
}

} // namespace

int runSend(CliContext &context, const CliArguments &arguments)
{
    const std::optional<SettingRequest> request = parseSettingRequest(SettingUse::Send, arguments, context);
    if (!request)
        return CliUsage;
    QByteArray scheduleText;
    if (needsScheduleText(request->kind)) {
        QString error;
        const std::optional<QByteArray> text = scheduleTextFor(*request, context.home, &error);
        if (!text)
            return context.fail(error);
        scheduleText = *text;
    }

    // Nothing reaches the cross without being in the history first.
    if (const std::optional<SendHistoryEntry> entry = historyEntryOf(*request, context.home)) {
        if (!recordCliSend(context, *entry))
            return CliFailed;
    }

    CliLink link(context, request->port);
    perform(*request, scheduleText, link.commands());
    return link.status();
}
