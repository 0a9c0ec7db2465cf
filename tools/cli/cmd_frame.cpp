#include "tools/cli/commands.h"
#include "tools/cli/settingoptions.h"

namespace {

// The frame of a request, complete as it goes on the wire; nullopt with the
// reason on the error output when its text cannot be built.
std::optional<QByteArray> frameOf(const SettingRequest &request, CliContext &context)
{
    const SettingKindEntry &kind = settingKindEntry(request.kind);
    const Result<QByteArray> text = kind.scheduleTextOf(request, context.home);
    const Result<QByteArray> frame = text ? kind.frame(request, *text) : Failure{text.error()};
    if (!frame) {
        context.fail(frame.error().message);
        return std::nullopt;
    }
    return *frame;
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
