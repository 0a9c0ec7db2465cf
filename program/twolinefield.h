#pragma once

#include <QChar>
#include <QString>

// The text of a two-line item as the editor's text field holds it: at most
// two lines of at most 8 characters. The item stores the lines joined by
// CR LF; the field joins them with a plain line break.

constexpr int TwoLineLineLength = 8;

// What the two line fields accept: the ASCII letters and digits and the space
// (the characters the pixel fonts draw).
bool isTwoLineCharacter(QChar character);

// The field's text after a change: a first line that reaches 8 characters
// continues on the second line, each line keeps 8 characters, a third line is
// dropped.
QString twoLineFieldText(const QString &typed);
// The field's text of the two line fields' contents.
QString twoLineFieldText(const QString &first, const QString &second);

// Between the field (line breaks "\n") and the item (line breaks CR LF).
QString itemTextOfField(const QString &fieldText);
QString fieldTextOfItem(const QString &itemText);
