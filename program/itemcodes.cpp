/*
 * Translates between the positions the editor's controls show and the byte codes an item stores
 * for its effect, speed, pause, text size and face size. It also packs the Static, speed and bold
 * bits into the stored and sent speed values. The slider and face size tables are read both ways,
 * by index or by linear search, so each table's order is the mapping itself. applyFaceSize,
 * chooseEffect and setStatic each write several ProgramItem fields together so that those fields
 * agree. setStatic also rewrites a date item's effect, so a later chooseEffect on a date replaces
 * it.
 */
#include "program/itemcodes.h"

#include "program/itemkinds.h"

#include <array>

namespace {

constexpr int SliderPositions = 5;
// Slider position 1 reads index 0. Position 1 gives speed code 7 and position 5 gives 1, so a
// higher position stores a smaller code.
constexpr std::array<std::uint8_t, SliderPositions> kSpeedCodes = {7, 5, 3, 2, 1};
// Pause codes rise with the position: position 3 gives 5.
constexpr std::array<std::uint8_t, SliderPositions> kPauseCodes = {1, 3, 5, 7, 9};

// Position 16 of the effect list is effect 18: effect 17 is not offered.
constexpr int SkippedPosition = 16;
constexpr std::uint8_t SkippedPositionCode = 18;

std::optional<std::uint8_t> codeAtSliderPosition(const std::array<std::uint8_t, SliderPositions> &codes,
                                                 int position)
{
    // Positions are 1-based, so 0 or 6 yields nothing instead of reading outside the array.
    if (position < 1 || position > SliderPositions)
        return std::nullopt;
    return codes[position - 1];
}

// Linear search where the first match wins. The codes in each table are distinct, so a code has at
// most one position: speed code 3 sits at index 2 and gives position 3.
std::optional<int> sliderPositionOfCode(const std::array<std::uint8_t, SliderPositions> &codes, int code)
{
    for (int index = 0; index < SliderPositions; ++index) {
        if (codes[index] == code)
            return index + 1;
    }
    return std::nullopt;
}

struct FaceSizeCodes {
    std::uint8_t showlab_1;
    std::int32_t fontsize;
    std::uint8_t sizeClass; // high nibble of showlab
};
// Rows are ordered Small, Medium, Large, so a FaceSize value indexes its row directly.
constexpr std::array<FaceSizeCodes, 3> kFaceSizes = {{{32, 9, 2}, {48, 12, 3}, {64, 16, 4}}};

// Indexed by chooser entry plus one. Entry -1 (nothing chosen) gives font size 8 with code 80, and
// entry 3 gives 17 with 160.
constexpr std::array<TextSize, 5> kTextSizes = {{{8, 80}, {9, 96}, {12, 128}, {16, 144}, {17, 160}}};

} // namespace

std::uint8_t effectCodeOf(int position)
{
    if (position == SkippedPosition)
        return SkippedPositionCode;
    // Other positions map to position + 1: position 0 gives code 1 and position 15 gives 16.
    return static_cast<std::uint8_t>(position + 1);
}

std::optional<int> positionOfEffect(int code)
{
    if (code == SkippedPositionCode)
        return SkippedPosition;
    // Other codes within a byte read back as code - 1, so code 5 gives position 4. Code 0 and
    // codes above 255 give nothing.
    if (code < 1 || code > 255)
        return std::nullopt;
    return code - 1;
}

std::optional<std::uint8_t> speedCodeOf(int position)
{
    return codeAtSliderPosition(kSpeedCodes, position);
}

std::optional<int> positionOfSpeed(int code)
{
    return sliderPositionOfCode(kSpeedCodes, code);
}

std::optional<std::uint8_t> pauseCodeOf(int position)
{
    return codeAtSliderPosition(kPauseCodes, position);
}

std::optional<int> positionOfPause(int code)
{
    return sliderPositionOfCode(kPauseCodes, code);
}

std::optional<TextSize> textSizeOf(int chooserEntry)
{
    // Only entries -1..3 exist. The offset of one in the lookup lets -1 pick the first row.
    if (chooserEntry < -1 || chooserEntry > 3)
        return std::nullopt;
    return kTextSizes[chooserEntry + 1];
}

std::optional<int> chooserEntryOfTextSize(int showlab_1)
{
    // Only the high nibble decides. Code 96 (0x60) gives entry 0, 128 (0x80) entry 1, 144 (0x90)
    // entry 2 and 160 (0xA0) entry 3. Code 80 (0x50), which textSizeOf gives for entry -1, maps to
    // nothing.
    switch (showlab_1 >> 4) {
    case 0x6:
        return 0;
    case 0x8:
        return 1;
    case 0x9:
        return 2;
    case 0xA:
        return 3;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> textPreviewCodeOfFontSize(int fontsize)
{
    // Font sizes 14 and 16 share code 144. Size 10 gives 112 (0x70), which matches no chooser
    // entry.
    switch (fontsize) {
    case 8:
        return 80;
    case 9:
        return 96;
    case 10:
        return 112;
    case 12:
        return 128;
    case 14:
    case 16:
        return 144;
    case 17:
        return 160;
    }
    return std::nullopt;
}

void applyFaceSize(ProgramItem &item, FaceSize size)
{
    const FaceSizeCodes &codes = kFaceSizes[static_cast<int>(size)];
    item.showlab_1 = codes.showlab_1;
    item.fontsize = codes.fontsize;
    // sizeClass fills the high nibble and the existing low nibble stays: Medium on a showlab of
    // 0x01 gives 0x31.
    item.showlab = static_cast<std::uint8_t>((codes.sizeClass << 4) | (item.showlab & 0x0F));
}

std::optional<FaceSize> faceSizeOfPreviewCode(int showlab_1)
{
    for (int index = 0; index < static_cast<int>(kFaceSizes.size()); ++index) {
        if (kFaceSizes[index].showlab_1 == showlab_1)
            return static_cast<FaceSize>(index);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> facePreviewCodeOfFontSize(int fontsize)
{
    // Font size 0 yields code 0 rather than nothing, so a caller writes 0 over any preview code
    // already stored.
    if (fontsize == 0)
        return 0;
    for (const FaceSizeCodes &codes : kFaceSizes) {
        if (codes.fontsize == fontsize)
            return codes.showlab_1;
    }
    return std::nullopt;
}

void chooseEffect(ProgramItem &item, int position)
{
    item.inmodeint = effectCodeOf(position);
    // The out-effect copies the in-effect just written, so the two stay equal.
    item.outmodeint = item.inmodeint;
}

void setStatic(ProgramItem &item, bool isStatic)
{
    // Check_BB is the flag that storedSpeedOf and wireSpeedOf move into bit 7 of the speed.
    item.Check_BB = isStatic ? 1 : 0;
    if (item.nameint == kindcode::Date) {
        item.inmodeint = isStatic ? 1 : 3;
        item.outmodeint = item.inmodeint;
    }
}

int storedSpeedOf(const ProgramItem &item)
{
    // Adding 128 sets bit 7 only while inspeed stays below 128: inspeed 3 with Static gives 131.
    return item.Check_BB == 1 ? item.inspeed + 128 : item.inspeed;
}

std::uint8_t wireSpeedOf(const ProgramItem &item)
{
    const int staticBit = (item.Check_BB & 0x01) << 7;
    // When any of fontbold's bits 4..7 is set (Inverser is bit 4), all of inspeed is kept and 0x40
    // is added; otherwise only inspeed's low nibble goes out. For example, inspeed 3 with Static
    // and Inverser gives 0x03 | 0x40 | 0x80 = 0xC3.
    if (item.fontbold & 0xF0)
        return static_cast<std::uint8_t>(item.inspeed | 0x40 | staticBit);
    return static_cast<std::uint8_t>((item.inspeed & 0x0F) | staticBit);
}
