#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "program/programmodel.h"
#include "program/programtable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One item of a program read from a file, not yet in the model.
struct StagedItem {
    ProgramItem item;
    ProgramEntry entry;
    DateWindow window;
    QList<QByteArray> pictures; // a text item's ten model pictures (BMP files); empty for others
};

// A program read from a file and checked completely. Nothing of it has reached
// the model, the settings or the picture files yet: applyProgramFile does that.
struct StagedProgram {
    Program program = Program::Normal;
    QList<StagedItem> items; // by position
    QString TimeSect;        // the hours text, or the special hours text ("-" in it)
    int Bright = 0x11;       // automatic x 16 + level
    std::uint8_t Ctimeflag = 1;
    bool isyesorno = false;
    // The out-effect code of the text row of the lowest position, which
    // becomes TextPictureCounter; nothing without text items.
    std::optional<int> textPictureCounter;
};

// Checks the rows of a table (in table order) and turns them into `program`.
// Each item starts from the model's slot, so the fields a table does not hold
// keep their values; `dirtext` is re-rooted to the home folder, and a text
// picture that is not a readable BMP becomes the home folder's "1.bmp".
// Errors read "not a program file", "column X missing", "row N: ...", ...
Result<StagedProgram> stageProgramRows(const QList<programtable::Row> &rows, const ProgramModel &model,
                                       Program program, const HomeFolder &home);

// Reads and checks the file `path`; stageProgramRows on its rows.
Result<StagedProgram> readProgramFile(const QString &path, const ProgramModel &model, Program program,
                                      const HomeFolder &home);

// Puts a staged program in place of the model's program: its items, list
// entries and date windows, Ctimeflag and TextPictureCounter; then writes the
// brightness byte back to the settings and the text pictures beside each text
// item's `dirstr`. Returns what could not be written (the program is in place
// all the same), empty when everything was.
QStringList applyProgramFile(const StagedProgram &staged, ProgramModel &model, const HomeFolder &home);
