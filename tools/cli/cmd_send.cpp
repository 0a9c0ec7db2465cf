#include "tools/cli/clihistory.h"
#include "tools/cli/clilink.h"
#include "tools/cli/commands.h"
#include "tools/cli/settingoptions.h"

int runSend(CliContext &context, const CliArguments &arguments)
{
    const std::optional<SettingRequest> request = parseSettingRequest(SettingUse::Send, arguments, context);
    if (!request)
        return CliUsage;
    const SettingKindEntry &kind = settingKindEntry(request->kind);
    const Result<QByteArray> scheduleText = kind.scheduleTextOf(*request, context.home);
    if (!scheduleText)
        return context.fail(scheduleText.error().message);

    // Nothing reaches the cross without being in the history first.
    if (const std::optional<SendHistoryEntry> entry = kind.historyOf(*request, context.home)) {
        if (!recordCliSend(context, *entry))
            return CliFailed;
    }

    CliLink link(context, request->port);
    // The step is printed and link.status() says how the command ended.
    static_cast<void>(kind.perform(*request, *scheduleText, link.commands()));
    return link.status();
}
