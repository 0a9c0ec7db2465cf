#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/pagepicture.h"
#include "link/programframes.h"
#include "program/datewindow.h"
#include "program/programstore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Everything a program transfer sends, read and checked before the first
// frame of the send goes out: the code of every item and the picture of every
// text item for the model of every chosen cross. A program that cannot be
// sent whole is refused here, so that no cross is left with half of it.

// Reads a picture file (readPagePicture in the editor and the tool; tests
// give their own).
using PagePictureReader = std::function<Result<PagePicture>(const QString &path)>;

// The committed items of `store` with their date windows and list ticks.
// Refused: an animation whose position has no code for these crosses, an
// item of an unknown kind, and a text whose picture for a cross is missing,
// does not read, or holds no page; the error names the item and, for a
// picture, its file.
Result<PreparedProgram> prepareProgram(const ProgramStore &store, const TheDateAndTime &windows,
                                       const AnimationCoding &coding, const QStringList &crosses,
                                       const HomeFolder &home, const PagePictureReader &read);

// Whether an FP-class cross is among `crosses`.
bool hasFpCross(const QStringList &crosses);
