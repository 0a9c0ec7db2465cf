#include "tools/cli/commands.h"
#include "tools/cli/settingoptions.h"
#include "tools/cli/settingtexts.h"

namespace {

// The frame of a request, complete as it goes on the wire; nullopt with the
// reason on the error output when its text cannot be built.
std::optional<QByteArray> frameOf(const SettingRequest &request, CliContext &context)
{
    switch (request.kind) {
    case SettingKind::Clock:
        if (const std::optional<QString> refusal = clockRefusal(*request.at)) {
            context.fail(*refusal);
            return std::nullopt;
        }
        return wrapCommand(clockPayload(request.serial, *request.at));
    case SettingKind::Sync:
        return wrapCommand(syncGroupPayload(request.serial, request.syncIdentifier));
    case SettingKind::Brightness:
        return wrapCommand(brightnessPayload(request.serial, brightnessTail(request.program, request.level)));
    case SettingKind::Hours:
    case SettingKind::SwitchOff:
    case SettingKind::SwitchOn: {
        QString error;
        const std::optional<QByteArray> text = scheduleTextFor(request, context.home, &error);
        if (!text) {
            context.fail(error);
            return std::nullopt;
        }
        const ScheduleCommand command = request.kind == SettingKind::Hours ? hoursCommandOf(request.program)
                                        : request.kind == SettingKind::SwitchOff ? ScheduleCommand::SwitchOff
                                                                                 : ScheduleCommand::SwitchOn;
        return wrapCommand(schedulePayload(request.serial, command, *text));
    }
    case SettingKind::Config:
        return configurationWriteFrame(request.serial, request.values);
    case SettingKind::ConfigRead:
        return configurationReadBackFrame(request.serial);
    case SettingKind::Block:
        return blockFrame(request.serial, request.blockCommand, request.blockData);
    case SettingKind::Outline:
    case SettingKind::Temperature:
    case SettingKind::Driver:
    case SettingKind::Rotation:
        return wrapCommand(
            hardwarePayload(request.serial, *hardwareOptionOf(request.kind), request.hardwareValue));
    }
    return std::nullopt;
}

} // namespace

int runFrame(CliContext &context, const CliArguments &arguments)
{
    const std::optional<SettingRequest> request = parseSettingRequest(SettingUse::Frame, arguments, context);
    if (!request)
        return CliUsage;
    const std::optional<QByteArray> frame = frameOf(*request, context);
    if (!frame)
        return CliFailed;
    context.out << hexText(*frame) << '\n';
    return CliOk;
}
