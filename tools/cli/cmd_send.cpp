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

// The sends the history keeps: the clock, the brightness and the hours sent
// alone. The other settings are no send of the history's kinds.
std::optional<PendingSendKind> historyKindOf(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Clock:
        return PendingSendKind::Clock;
    case SettingKind::Brightness:
        return PendingSendKind::Brightness;
    case SettingKind::Hours:
        return PendingSendKind::OpeningHours;
    case SettingKind::Sync:
    case SettingKind::SwitchOff:
    case SettingKind::SwitchOn:
    case SettingKind::Config:
    case SettingKind::ConfigRead:
    case SettingKind::Block:
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        break;
    }
    return std::nullopt;
}

bool needsScheduleText(SettingKind kind)
{
    return kind == SettingKind::Hours || kind == SettingKind::SwitchOff || kind == SettingKind::SwitchOn;
}

} // namespace

int runSend(CliContext &context, const QStringList &arguments)
{
    if (arguments.value(0) == QLatin1String("program"))
        return runSendProgram(context, arguments.mid(1));
    if (printedSettingHelp(SettingUse::Send, arguments, context))
        return CliOk;
    const std::optional<SettingRequest> request = parseSettingRequest(SettingUse::Send, arguments, context);
    if (!request)
        return CliUsage;
    context.command = QStringLiteral("send ") + arguments.value(0);
    QByteArray scheduleText;
    if (needsScheduleText(request->kind)) {
        QString error;
        const std::optional<QByteArray> text = scheduleTextFor(*request, context.home, &error);
        if (!text)
            return context.fail(error);
        scheduleText = *text;
    }

    if (const std::optional<PendingSendKind> kind = historyKindOf(request->kind)) {
        const Program program = request->program == ProgramKind::Special ? Program::Special : Program::Normal;
        if (!recordCliSend(context, cliHistoryEntry(context.home, *kind, program, {request->serial}, false)))
            return CliFailed;
    }
    CliLink link(context, request->port);
    perform(*request, scheduleText, link.commands());
    return link.status();
}
