/*
 * Keeps a two-line item's text within two lines of 8 characters and converts its line breaks
 * between field and item form.
 */
#include "program/twolinefield.h"

#include <QStringList>

namespace {

const QString FieldBreak = QStringLiteral("\n");
const QString ItemBreak = QStringLiteral("\r\n");

} // namespace

bool isTwoLineCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') ||
           (code >= u'0' && code <= u'9') || code == u' ';
}

QString twoLineFieldText(const QString &typed)
{
    const QStringList lines = fieldTextOfItem(typed).split(FieldBreak);
    const QString &first = lines.constFirst();
    QString second = first.mid(TwoLineLineLength) + (lines.size() > 1 ? lines.at(1) : QString());
    QString text = first.left(TwoLineLineLength);
    // Typed "ABCDEFGHIJ" gives "ABCDEFGH\nIJ"; exactly 8 characters give "ABCDEFGH\n", which opens
    // the empty second line.
    if (lines.size() > 1 || first.size() >= TwoLineLineLength)
        text += FieldBreak + second.left(TwoLineLineLength);
    return text;
}

QString twoLineFieldText(const QString &first, const QString &second)
{
    // A first line under 8 characters with an empty second line is returned as it is.
    if (second.isEmpty() && first.size() < TwoLineLineLength)
        return first;
    return twoLineFieldText(first.left(TwoLineLineLength) + FieldBreak + second);
}

QString itemTextOfField(const QString &fieldText)
{
    QString text = fieldTextOfItem(fieldText);
    // Normalising first keeps a text that already has CR LF from getting "\r\r\n".
    return text.replace(FieldBreak, ItemBreak);
}

QString fieldTextOfItem(const QString &itemText)
{
    QString text = itemText;
    return text.replace(ItemBreak, FieldBreak);
}
