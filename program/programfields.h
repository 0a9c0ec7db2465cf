#pragma once

#include "program/datewindow.h"
#include "program/programitem.h"

#include <QString>

#include <optional>

// How the values of an item are stored in a program table and read back.
// Plain rules on values: the table files apply them row by row.
namespace programfields {

// The stored text: "Texte" for an empty text, then "NULL" for one made of
// blanks only.
QString storedText(const QString &datastring);
// The text read back: "NULL" becomes a single blank, any other stays.
QString textOfStored(const QString &stored);
// `dirstr`, or when that is empty the text before the "NULL" rule.
QString storedDirText(const ProgramItem &item);
// The item's picture file in `folder`: the file-name part of a stored dirtext
// (after the last "/" or "\"), so that a table copied from another computer
// finds its pictures in this one's home folder.
QString reRootedDirText(const QString &folder, const QString &dirtext);
// The file-name part alone.
QString fileNamePart(const QString &dirtext);

// "0" when the item plays during the opening hours, "1" when not; only "0"
// reads back as playing.
QString storedCheck(bool checked);
bool checkedOfStored(const QString &stored);

// The speed read back: bit 7 of the stored speed (storedSpeedOf) is the
// Static option.
void applyStoredSpeed(ProgramItem &item, int stored);

// The 14 date bytes as 28 upper-case hexadecimal digits, two per byte, and
// back; nothing for a text that is not 28 hexadecimal digits.
QString hexOfDateBytes(const DateWindow::Bytes &bytes);
std::optional<DateWindow::Bytes> dateBytesOfHex(const QString &text);

// A start or end date of a date window; "NO" when it is empty.
QString storedDate(const QString &date);

// The preview size code of an item read back, derived from its font size by
// the rule of its kind; sizes the rule does not know leave it as it is.
void derivePreviewCode(ProgramItem &item);

} // namespace programfields
