#pragma once

#include "app/settings/programkind.h"
#include "link/pagepicture.h"
#include "program/programitem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The items of a program as a cross receives them: one item frame per
// animation, date, time or temperature item, and the page frames of every
// text item, under sequence numbers that start at 1 (normal program) or 100
// (special program). Pure computation: what goes in has been read and checked
// before (programpreparation.h); sending is programtransfer.h.
//
// Item frame payload: FF 00, serial, sequence number, the item's date window
// (flag and 14 bytes), Ctimeflag, 00 00 00 00, check byte (0 when the item is
// ticked in its list), in-effect, out-effect, speed byte, stoptime, showlab,
// code, 01, the code once more, sum8 of that code, FF 27.
// Page frame payload: the same up to showlab, both effect bytes the text's
// in-effect (3 -> FF, 4 -> FE), code F5 (F6 / F7 for texts of more than 8
// pages), page descriptor (P x 16 + k) mod 256, the page's bytes, their sum8,
// FF 27. The cross answers each frame with its sum8 byte.

namespace programcode {
constexpr std::uint8_t Date = 0xF2;
constexpr std::uint8_t Time = 0xF3;
constexpr std::uint8_t Temperature = 0xF4;
constexpr std::uint8_t TextPages = 0xF5;      // a text of up to 8 pages
constexpr std::uint8_t FirstTextPages = 0xF6; // pages 0..7 of a longer text
constexpr std::uint8_t LaterTextPages = 0xF7; // its pages from 8 on, one sequence number later
constexpr int PagesUnderOneNumber = 8;
} // namespace programcode

// The language the crosses count word animations in: FRANCAIS 0, ITALIANO 1,
// ENGLISH 2, NEDERLANDS 3, any other 1.
int animationLanguageIndex(const QString &language);
// An animation number as the crosses of a language know it: unchanged for
// language 0; otherwise 6 -> 80 + L, 11 -> 83 + L, 17..29 -> 86 + 3 (n - 17) + L,
// 127..142 -> n + L, every other number unchanged.
int renumberedAnimation(int number, int languageIndex);

// How the animation items of a send are coded.
struct AnimationCoding {
    QList<int> catalogueNumbers; // the current animation list: the number at position 1, 2, ...
    bool fpCross = false;        // an FP cross is chosen: the positions go as they are
    int languageIndex = 0;

    // Nothing when the list has no such position, or the code is no byte.
    std::optional<std::uint8_t> codeOf(int position) const;
};

// F2, F3 or F4 for a date, time or temperature item; nothing for other kinds.
std::optional<std::uint8_t> faceCodeOf(int nameint);

// A text page's effect byte: 3 -> FF, 4 -> FE, others unchanged.
std::uint8_t textEffectByte(std::uint8_t inmodeint);

// One item, read and checked for the transfer.
struct PreparedItem {
    ProgramItem values;
    QByteArray Tanswer;    // the item's date window: flag and 14 bytes
    bool checked = true;   // ticked in the program's list
    std::uint8_t code = 0; // animation, date, time or temperature code
    // Text items: the picture of each model it is sent to, by the model whose
    // picture it is (sentPictureModel).
    QHash<QString, PagePicture> pictures;

    bool isText() const;
};

struct PreparedProgram {
    ProgramKind program = ProgramKind::Normal;
    std::uint8_t Ctimeflag = 1;
    QList<PreparedItem> items;
};

struct ProgramFrame {
    QByteArray payload;      // FF 00 .. FF 27
    bool startsItem = false; // the first frame of an item
    int item = 0;            // the item it belongs to, from 0

    // The answer the cross gives: the frame's sum8 byte.
    std::uint8_t acknowledgement() const;
};

// The sequence number before the first item: 0 (normal) or 99 (special).
int firstSequenceBase(ProgramKind program);

// The frames of the program transfer to one cross, in order. A text item
// without a picture for the cross's model sends nothing (preparation refuses
// such a program before).
QList<ProgramFrame> programFrames(const QString &serial, const PreparedProgram &program);
