/*
 * Builds a SettingRequest from the arguments: it finds the table row whose name is the last word,
 * reads the serial and, for send only, the port, then lets that row read its own options.
 */
#include "tools/cli/settingoptions.h"

#include "link/crossmodel.h"
#include "tools/cli/settingreader.h"

#include <algorithm>

std::optional<SettingRequest> parseSettingRequest(SettingUse use, const CliArguments &arguments,
                                                  CliContext &context)
{
    SettingOptionReader reader(arguments, context);
    const std::vector<SettingKindEntry> &kinds = settingKindTable();
    const auto entry = std::find_if(kinds.begin(), kinds.end(), [&](const SettingKindEntry &candidate) {
        return arguments.lastWord() == QLatin1String(candidate.name);
    });
    if (entry == kinds.end()) {
        reader.fail(QStringLiteral("unknown kind ") + arguments.lastWord());
        return std::nullopt;
    }
    SettingRequest request;
    request.kind = entry->kind;
    request.serial = reader.value("serial");
    // For frame, the port is never read and stays empty.
    request.port = use == SettingUse::Send ? reader.value("port") : QString();
    // The serial is checked before the kind's own options, so a bad serial is the only reason
    // printed.
    if (!isSerialNumber(request.serial)) {
        reader.fail(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));
        return std::nullopt;
    }
    if (!entry->read(request, reader))
        return std::nullopt;
    return request;
}
