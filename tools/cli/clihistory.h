#pragma once

#include "link/senddatabase.h"
#include "link/sendhistory.h"
#include "tools/cli/clicontext.h"

#include <QStringList>

#include <memory>

// The send history as veltrano-cli records its sends (send program, and the
// clock, brightness and hours sends), before the first frame, as the editor
// does.

// Where the tool records its sends; none while no history is kept, and then
// nothing is recorded.
std::unique_ptr<SendHistoryRecorder> cliHistoryRecorder(const HomeFolder &home);

// What the history keeps of a send from the settings of `home`: the stored
// brightness of the program's kind and the stored hours texts.
SendHistoryEntry cliHistoryEntry(const HomeFolder &home, PendingSendKind kind, Program program,
                                 const QStringList &crosses, bool synchronised);

// Records the send; false, with the reason on the error output, when it could
// not be recorded: the send must not go out then.
bool recordCliSend(CliContext &context, const SendHistoryEntry &entry);
