#pragma once

#include <QString>

namespace picturename {

// Whether a name read from a program file may name a text picture. The
// editor writes files under it at the top of the home folder, so it must be
// a plain ".bmp" file name that every system opens as exactly that name:
// printable characters only (a NUL would cut the name the system sees), no
// folder separator or drive, and no device name Windows reserves.
bool isPlainPictureName(const QString &name);

// The name as a message can show it: control characters as \xHH, so that a
// hostile name neither hides its tail nor reaches a terminal as a sequence.
QString printable(const QString &name);

} // namespace picturename
