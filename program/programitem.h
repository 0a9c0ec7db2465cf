#pragma once

#include <QString>

#include <cstdint>

// One item of a program: the record the program tables, the preview and the
// transfer all read. The fields keep the names, widths and order of the
// original record so that tables and frames built from it stay byte-compatible.
// Every field holds a small value (0..255); the 32-bit fields are 32-bit only
// because the tables store them that way.
struct TheAnimationData {
    std::uint8_t inmodeint = 0;     // in-effect code, 0 = none
    std::uint8_t outmodeint = 0;    // out-effect code, kept equal to inmodeint
    std::uint8_t inspeed = 0;       // speed code 1, 2, 3, 5 or 7 (1 fastest)
    std::uint8_t stoptime = 0;      // pause code 1, 3, 5, 7 or 9
    std::uint8_t english_arabe = 0; // carried, never used
    std::uint8_t outspeed = 0;      // second speed byte of the table
    std::uint8_t nameint = 0;       // kind code (itemkinds.h)
    std::uint8_t showlab = 0;       // low nibble Cross option, high nibble face size class
    std::uint8_t showlab_1 = 0;     // preview size code
    std::uint8_t Check_BB = 0;      // Static option: 1 stands still
    QString datastring;             // the item's text
    QString dirstr;                 // picture file of a text item
    std::int32_t fontItalic = 0;
    std::int32_t fontbold = 0; // low four bits bold, bit 4 Inverser
    std::int32_t fontunderline = 0;
    std::int32_t fontsize = 0;
    std::int32_t Font5x7 = 0;   // 1 for the two-line text kind
    std::int32_t GBHDarray = 0; // cross class when the item was created

    bool operator==(const TheAnimationData &) const = default;
};

using ProgramItem = TheAnimationData;

// Which program a value belongs to; `CurrentProgram` is None until a program
// is started.
enum class Program : int { None = -1, Normal = 0, Special = 1 };

// Bit 4 of fontbold: the Inverser option (inverse video).
constexpr std::int32_t InverseBit = 16;
