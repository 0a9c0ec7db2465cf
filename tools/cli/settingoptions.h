#pragma once

#include "tools/cli/cliarguments.h"
#include "tools/cli/clicontext.h"
#include "tools/cli/settingkinds.h"

#include <optional>

enum class SettingUse {
    Frame, // print the frame
    Send,  // perform it on a serial device
};

// The request of "frame KIND" or "send KIND" (the command table says which
// options each kind takes). Prints the reason and returns nullopt when a value
// is not understood.
std::optional<SettingRequest> parseSettingRequest(SettingUse use, const CliArguments &arguments,
                                                  CliContext &context);
