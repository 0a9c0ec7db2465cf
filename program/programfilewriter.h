#pragma once

#include "app/settings/homefolder.h"
#include "program/programmodel.h"
#include "program/programtable.h"
#include "schedule/brightness.h"

#include <QString>

// What a program file carries besides the model: values the windows and the
// settings hold at the moment of writing.
struct ProgramFileContext {
    HomeFolder home;        // the settings file (brightness byte) and "1.bmp"
    QString scheduleText;   // TimeSect: the hours text, or the special hours text
    bool isyesorno = false; // the send-to-group choice of the known-crosses window
};

// The settings kind (brightness keys) of a program.
ProgramKind programKindOf(Program program);

// The rows of `program` in table order (descending position). Text items take
// the current TextPictureCounter as their out-effect code, in the model too,
// and their ten model pictures from the files beside `dirstr`; every other
// item stores "1.bmp" ten times.
QList<programtable::Row> programFileRows(ProgramModel &model, Program program,
                                         const ProgramFileContext &context);

// Writes `program` to the file `path`, which is replaced only once the whole
// table is written.
Result<void> saveProgramFile(const QString &path, ProgramModel &model, Program program,
                             const ProgramFileContext &context);
