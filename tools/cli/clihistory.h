#pragma once

#include "program/historyrecorder.h"
#include "program/sendkind.h"
#include "tools/cli/clicontext.h"

#include <QStringList>

#include <memory>
#include <optional>

// The send history of the command line: its sends are recorded in history.db
// of the home folder as the editor records them, named with the captions and
// texts built in. A full send gives the writer of its program copy.
std::unique_ptr<HistoryRecorder> cliHistoryRecorder(const CliContext &context,
                                                    HistoryRecorder::ProgramCopyWriter writeCopy = {});

// What the history keeps of a program send from the settings of `home`: the
// stored brightness of the program's kind and the stored hours texts.
SendHistoryEntry cliHistoryEntry(const HomeFolder &home, PendingSendKind kind, Program program,
                                 const QStringList &crosses, bool synchronised);

// Records the send; false, with the reason on the error output, when it could
// not be recorded: the send must not go out then.
bool recordCliSend(CliContext &context, const SendHistoryEntry &entry,
                   HistoryRecorder::ProgramCopyWriter writeCopy = {});
