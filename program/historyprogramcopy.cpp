/*
 * Writes the program of a full send as a program file, with the schedule text that program was
 * sent with and the recorded synchronise choice.
 */
#include "program/historyprogramcopy.h"

#include "program/programfilewriter.h"

Result<void> writeHistoryProgramCopy(const QString &path, ProgramModel &model, const SendHistoryEntry &entry,
                                     const HomeFolder &home)
{
    // The special program takes the special hours text; any other program takes the normal hours
    // text.
    const QString schedule = entry.program == Program::Special ? entry.specialHoursText : entry.hoursText;
    return saveProgramFile(path, model, entry.program,
                           ProgramFileContext{home, schedule, entry.synchronised});
}
