#pragma once

#include <QString>

#include <cstdint>

// The preview's render state. The preview itself uses only `style` (the
// transition number), `x` and `y` (the column band of the band transitions),
// `Fontname` and `ismid`; the other fields travel with it unchanged.
struct LedStruct {
    int style = 0;
    QString content;
    int fontsize = 0;
    QString Fontname;
    bool iscross = false;
    bool isstatic = false;
    int speed = 0;
    int timestay = 0;
    std::uint8_t ismid = 0;
    std::uint8_t isconstfont = 0;
    int isprogram = 0; // the editor's kind index of the item
    int x = 0;
    int y = 0;
};
