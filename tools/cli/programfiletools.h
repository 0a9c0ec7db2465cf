#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "program/programitem.h"
#include "program/programmodel.h"

#include <QString>
#include <QStringList>

// What `program copy` and `program demo` do, without the command line.

struct CopyOutcome {
    Result<void> written; // OUT, or why FILE or OUT failed ("OUT: ...")
    QStringList warnings; // what the read could not write (pictures, settings)
};

struct OpenedProgram {
    QStringList warnings; // what the read could not write (pictures, settings)
    QString schedule;     // the schedule text the hours windows then hold
    bool isyesorno = false;
};

// Opens `in` into `program` of `model` as the editor opens a program file:
// the program takes the model's place, the brightness and the schedule it
// carries go to the settings of `home`, the pictures of its texts into `home`.
// A file that is refused fails with "IN: " and the reason.
Result<OpenedProgram> openProgramFile(const HomeFolder &home, ProgramModel &model, Program program, const QString &in);

// Opens `in` into `program` of a model in `home` as the editor does (the
// brightness and the schedule go to the settings, the text pictures into the
// home folder), then saves that program to `out`. The special program's class,
// which the editor takes from the connected cross, is that of the first item.
CopyOutcome copyProgramFile(const HomeFolder &home, Program program, const QString &in, const QString &out);

// Writes a demo program to `out`: an animation, the time, the date, the
// temperature, a text and, for the large class (2), a two-line text, with the
// schedule and brightness of the home folder.
Result<void> writeDemoProgram(const HomeFolder &home, Program program, int crossClass, const QString &out);
