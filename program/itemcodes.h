#pragma once

#include "program/programitem.h"

#include <cstdint>
#include <optional>

// The codes an item stores for its effect, speed, pause and size, and the
// editor positions they come from. Positions outside a table and stored codes
// outside a table map to nothing: a code read from a table is kept as it is.

// Effect list position (0-based) <-> effect code. Code 17 is never produced:
// position 16 gives code 18.
std::uint8_t effectCodeOf(int position);
std::optional<int> positionOfEffect(int code);

// Slider positions 1..5.
std::optional<std::uint8_t> speedCodeOf(int position); // 7 5 3 2 1
std::optional<int> positionOfSpeed(int code);
std::optional<std::uint8_t> pauseCodeOf(int position); // 1 3 5 7 9
std::optional<int> positionOfPause(int code);

// Text size chooser: no entry chosen (-1) and entries 0..3.
struct TextSize {
    std::int32_t fontsize;
    std::uint8_t showlab_1;
};
std::optional<TextSize> textSizeOf(int chooserEntry);
// The chooser entry shown for a stored preview size code.
std::optional<int> chooserEntryOfTextSize(int showlab_1);
// A text item's preview size code as derived from its font size when a
// program is read back; nothing for sizes the rule does not know.
std::optional<std::uint8_t> textPreviewCodeOfFontSize(int fontsize);

// The three sizes of date, time and temperature items.
enum class FaceSize : int { Small = 0, Medium = 1, Large = 2 };
// Sets showlab_1, fontsize and the high nibble of showlab together; the low
// nibble (Cross option) is kept.
void applyFaceSize(ProgramItem &item, FaceSize size);
std::optional<FaceSize> faceSizeOfPreviewCode(int showlab_1);
std::optional<std::uint8_t> facePreviewCodeOfFontSize(int fontsize);

// Chooses the effect at a list position: in- and out-effect stay equal.
void chooseEffect(ProgramItem &item, int position);

// The Static option. A date item's effect follows it: standing still is
// effect 1, moving effect 3.
void setStatic(ProgramItem &item, bool isStatic);

// The speed as the program table stores it: bit 7 carries Static.
int storedSpeedOf(const ProgramItem &item);
// The speed byte of the item frame.
std::uint8_t wireSpeedOf(const ProgramItem &item);
