#include "tools/cli/clihistory.h"

#include "program/historymessages.h"

std::unique_ptr<HistoryRecorder> cliHistoryRecorder(const CliContext &context,
                                                    HistoryRecorder::ProgramCopyWriter writeCopy)
{
    return std::make_unique<HistoryRecorder>(
        context.home, [] { return historyNames(HistoryCaptions{}, builtInHistoryText); },
        std::move(writeCopy));
}
