#pragma once

#include "program/historyrecorder.h"
#include "tools/cli/clicontext.h"

#include <memory>

// The send history of the command line: its sends are recorded in history.db
// of the home folder as the editor records them, named with the captions and
// texts built in. A full send gives the writer of its program copy.
std::unique_ptr<HistoryRecorder> cliHistoryRecorder(const CliContext &context,
                                                    HistoryRecorder::ProgramCopyWriter writeCopy = {});
