/*
 * Builds the byte frames of a program transfer from prepared items. programFrames walks the items
 * with one running sequence number, sending each non-text item through itemFrame and each text
 * through textFrames, which calls pageFrame once per page; both build the common head of the
 * record with recordStart. The item codes come from AnimationCoding::codeOf with
 * renumberedAnimation for animations, from faceCodeOf for date, time and temperature, and text
 * pages take their effect from textEffectByte.
 */
#include "link/programframes.h"

#include "link/checksum.h"
#include "link/crossmodel.h"
#include "link/framecodec.h"
#include "program/itemcodes.h"
#include "program/itemkinds.h"

namespace {

constexpr int kAnswerLength = 15; // flag and 14 date bytes

QByteArray itemEnd()
{
    return QByteArrayLiteral("\xFF\x27");
}

// FF 00, serial, sequence number, and the item's record up to showlab. The
// two effect bytes are given: texts send their in-effect twice.
QByteArray recordStart(const QString &serial, int sequence, const PreparedItem &item, std::uint8_t effectIn,
                       std::uint8_t effectOut, std::uint8_t Ctimeflag)
{
    // The date window is cut or padded with zero bytes to exactly 15, so every later byte sits at
    // a fixed offset whatever Tanswer held.
    QByteArray data = item.Tanswer.leftJustified(kAnswerLength, '\0', true);
    data.append(char(Ctimeflag));
    data.append(4, '\0');
    data.append(char(item.checked ? 0 : 1));
    data.append(char(effectIn));
    data.append(char(effectOut));
    data.append(char(wireSpeedOf(item.values)));
    data.append(char(item.values.stoptime));
    data.append(char(item.values.showlab));
    return commandPayload(serial, std::uint8_t(sequence), data);
}

ProgramFrame itemFrame(const QString &serial, int sequence, const PreparedItem &item, std::uint8_t Ctimeflag)
{
    QByteArray payload =
        recordStart(serial, sequence, item, item.values.inmodeint, item.values.outmodeint, Ctimeflag);
    // The code goes out twice, the second time as a one-byte block followed by its own sum8.
    const QByteArray codeText(1, char(item.code));
    payload.append(char(item.code));
    payload.append(char(0x01));
    payload.append(codeText);
    payload.append(char(sum8(codeText)));
    payload.append(itemEnd());
    // An item frame is always the first frame of its item; the item index is filled in later by
    // programFrames.
    return {payload, true, 0};
}

ProgramFrame pageFrame(const QString &serial, int sequence, const PreparedItem &item, std::uint8_t code,
                       int pageCount, int page, const QByteArray &bytes, std::uint8_t Ctimeflag)
{
    const std::uint8_t effect = textEffectByte(item.values.inmodeint);
    QByteArray payload = recordStart(serial, sequence, item, effect, effect, Ctimeflag);
    payload.append(char(code));
    // For example 3 pages at page 1 give 3 x 16 + 1 = 49; with 16 or more pages the value wraps,
    // as 20 pages at page 2 give 322 mod 256 = 66.
    payload.append(char((pageCount * 16 + page) % 256));
    payload.append(bytes);
    payload.append(char(sum8(bytes)));
    payload.append(itemEnd());
    // Only page 0 starts the item, so the transfer's purge before a new item happens before a
    // text's first page and not between its pages.
    return {payload, page == 0, 0};
}

// The page frames of one text; `sequence` is the item's number and moves on
// once more for a text of more than 8 pages.
QList<ProgramFrame> textFrames(const QString &serial, int &sequence, const PreparedItem &item,
                               const PagePicture &picture, std::uint8_t Ctimeflag)
{
    const QList<QByteArray> pages = picture.pages(PageBytes(ModelCode(serial)));
    const int count = int(pages.size());
    // With 8 pages or fewer every page takes TextPages. With 10 pages, pages 0..7 take
    // FirstTextPages under the item's number s and pages 8 and 9 take LaterTextPages under s + 1;
    // because sequence is a reference, the next item then numbers from s + 2.
    const bool long_ = count > programcode::PagesUnderOneNumber;
    QList<ProgramFrame> frames;
    for (int page = 0; page < count; ++page) {
        if (long_ && page == programcode::PagesUnderOneNumber)
            ++sequence;
        const std::uint8_t code = !long_                                    ? programcode::TextPages
                                  : page < programcode::PagesUnderOneNumber ? programcode::FirstTextPages
                                                                            : programcode::LaterTextPages;
        frames.append(pageFrame(serial, sequence, item, code, count, page, pages[page], Ctimeflag));
    }
    return frames;
}

} // namespace

int animationLanguageIndex(const QString &language)
{
    if (language == QLatin1String("FRANCAIS"))
        return 0;
    if (language == QLatin1String("ENGLISH"))
        return 2;
    if (language == QLatin1String("NEDERLANDS"))
        return 3;
    return 1; // ITALIANO, and every other language
}

int renumberedAnimation(int number, int languageIndex)
{
    if (languageIndex == 0)
        return number;
    // Worked numbers for language 2: 6 -> 82, 11 -> 85, 20 -> 86 + 9 + 2 = 97, 130 -> 132;
    // language 0 keeps every number.
    if (number == 6)
        return 80 + languageIndex;
    if (number == 11)
        return 83 + languageIndex;
    if (number >= 17 && number <= 29)
        return 86 + 3 * (number - 17) + languageIndex;
    if (number >= 127 && number <= 142)
        return number + languageIndex;
    return number;
}

std::optional<std::uint8_t> AnimationCoding::codeOf(int position) const
{
    // Positions count from 1; outside 1..LastAnimation there is no code, even for an FP cross.
    if (position < 1 || position > kindcode::LastAnimation)
        return std::nullopt;
    if (fpCross)
        return std::uint8_t(position);
    if (position > catalogueNumbers.size())
        return std::nullopt;
    // Non-FP crosses take the catalogue number at that position, renumbered for the language; a
    // result outside 1..255 is refused rather than cut to a byte.
    const int code = renumberedAnimation(catalogueNumbers[position - 1], languageIndex);
    if (code < 1 || code > 0xFF)
        return std::nullopt;
    return std::uint8_t(code);
}

std::optional<std::uint8_t> faceCodeOf(int nameint)
{
    switch (nameint) {
    case kindcode::Date:
        return programcode::Date;
    case kindcode::Time:
        return programcode::Time;
    case kindcode::Temperature:
        return programcode::Temperature;
    default:
        return std::nullopt;
    }
}

std::uint8_t textEffectByte(std::uint8_t inmodeint)
{
    if (inmodeint == 3)
        return 0xFF;
    if (inmodeint == 4)
        return 0xFE;
    return inmodeint;
}

bool PreparedItem::isText() const
{
    return isTextCode(values.nameint);
}

std::uint8_t ProgramFrame::acknowledgement() const
{
    // The payload ends in sum8, FF, 27, so the byte three from the end is the sum8 the cross
    // answers with; a payload of under 3 bytes yields 0.
    return payload.size() < 3 ? 0 : std::uint8_t(payload[payload.size() - 3]);
}

int firstSequenceBase(ProgramKind program)
{
    return program == ProgramKind::Special ? 99 : 0;
}

QList<ProgramFrame> programFrames(const QString &serial, const PreparedProgram &program)
{
    const QString pictureModel = sentPictureModel(ModelCode(serial));
    // The sequence is raised before each item, so the first item gets 1 (normal) or 100 (special).
    int sequence = firstSequenceBase(program.program);
    QList<ProgramFrame> frames;
    for (int index = 0; index < program.items.size(); ++index) {
        const PreparedItem &item = program.items[index];
        // The number advances even for a text with no picture for this model, so the items after
        // it keep their numbers.
        ++sequence;
        QList<ProgramFrame> itemFrames;
        if (!item.isText())
            itemFrames.append(itemFrame(serial, sequence, item, program.Ctimeflag));
        else if (const auto picture = item.pictures.constFind(pictureModel); picture != item.pictures.cend())
            itemFrames = textFrames(serial, sequence, item, *picture, program.Ctimeflag);
        for (ProgramFrame &frame : itemFrames) {
            // Frames from the helpers carry item 0; here each learns its index in program.items.
            frame.item = index;
            frames.append(frame);
        }
    }
    return frames;
}
