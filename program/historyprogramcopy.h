#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "program/programmodel.h"
#include "program/sendhistory.h"

#include <QString>

// The program copy the send history keeps of a full send: the program of the
// send written at `path` as a program file, with the schedule text and the
// send-to-group choice the send recorded.
Result<void> writeHistoryProgramCopy(const QString &path, ProgramModel &model, const SendHistoryEntry &entry,
                                     const HomeFolder &home);
