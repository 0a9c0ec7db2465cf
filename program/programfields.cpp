/*
 * Converts item values to and from the forms a program table stores: texts with their "Texte" and
 * "NULL" substitutions, picture paths, check flags, the speed with its Static bit, date bytes as
 * hex, and empty dates. Each stored form has a counterpart that reads it back, either here or in
 * itemcodes. derivePreviewCode recomputes the preview code from the font size once a row has been
 * read.
 */
#include "program/programfields.h"

#include "program/itemcodes.h"
#include "program/itemkinds.h"

namespace programfields {

namespace {

const QString kEmptyText = QStringLiteral("Texte");
const QString kBlankText = QStringLiteral("NULL");
const QString kNoDate = QStringLiteral("NO");
constexpr int StaticBit = 0x80;

bool isBlank(const QString &text)
{
    // An empty text also counts as blank, but storedText never passes one, because an empty text
    // has already become "Texte".
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// 0..15, or -1 for a character that is no hexadecimal digit.
int hexDigitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    const QChar upper = c.toUpper();
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'))
        return upper.unicode() - 'A' + 10;
    return -1;
}

QString textBeforeBlankRule(const QString &datastring)
{
    return datastring.isEmpty() ? kEmptyText : datastring;
}

} // namespace

QString storedText(const QString &datastring)
{
    const QString text = textBeforeBlankRule(datastring);
    // The empty check comes first, so an empty text is stored as "Texte" and three spaces as
    // "NULL". Reading "NULL" back gives one space, not three.
    return isBlank(text) ? kBlankText : text;
}

QString textOfStored(const QString &stored)
{
    return stored == kBlankText ? QStringLiteral(" ") : stored;
}

QString storedDirText(const ProgramItem &item)
{
    return item.dirstr.isEmpty() ? textBeforeBlankRule(item.datastring) : item.dirstr;
}

QString fileNamePart(const QString &dirtext)
{
    // Takes the later of the two separators, so both slash styles work. With neither present, -1 +
    // 1 keeps the whole text; C:\pics\a.bmp gives a.bmp.
    const qsizetype separator =
        qMax(dirtext.lastIndexOf(QLatin1Char('/')), dirtext.lastIndexOf(QLatin1Char('\\')));
    return dirtext.mid(separator + 1);
}

QString reRootedDirText(const QString &folder, const QString &dirtext)
{
    return folder + QLatin1Char('/') + fileNamePart(dirtext);
}

QString storedCheck(bool checked)
{
    return checked ? QStringLiteral("0") : QStringLiteral("1");
}

bool checkedOfStored(const QString &stored)
{
    return stored == QLatin1String("0");
}

void applyStoredSpeed(ProgramItem &item, int stored)
{
    // Bit 7 is split off as Static, undoing storedSpeedOf: a stored 131 gives Static on and
    // inspeed 3.
    item.Check_BB = (stored & StaticBit) ? 1 : 0;
    item.inspeed = static_cast<std::uint8_t>(stored & ~StaticBit);
}

QString hexOfDateBytes(const DateWindow::Bytes &bytes)
{
    const QByteArray raw(reinterpret_cast<const char *>(bytes.data()), DateWindow::DateBytes);
    return QString::fromLatin1(raw.toHex().toUpper());
}

std::optional<DateWindow::Bytes> dateBytesOfHex(const QString &text)
{
    // Needs exactly two characters per byte, and a single non-hex character rejects the whole
    // text.
    if (text.size() != 2 * DateWindow::DateBytes)
        return std::nullopt;
    DateWindow::Bytes bytes{};
    for (int index = 0; index < DateWindow::DateBytes; ++index) {
        const int high = hexDigitValue(text[2 * index]);
        const int low = hexDigitValue(text[2 * index + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Each pair becomes high * 16 + low, so "1F" gives 31.
        bytes[index] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

QString storedDate(const QString &date)
{
    return date.isEmpty() ? kNoDate : date;
}

void derivePreviewCode(ProgramItem &item)
{
    // The face rule runs for every item, and for text kinds the text rule then overrides it when
    // it knows the size. Font size 9 on a text item ends as 96, although the face table maps 9 to
    // 32.
    if (const auto face = facePreviewCodeOfFontSize(item.fontsize))
        item.showlab_1 = *face;
    if (isTextCode(item.nameint)) {
        if (const auto text = textPreviewCodeOfFontSize(item.fontsize))
            item.showlab_1 = *text;
    }
}

} // namespace programfields
