#pragma once

#include <QString>

#include <array>
#include <optional>

// The rules of one-line text pictures, apart from the font that draws them:
// the picture height, width unit and point sizes of each cross model, the
// width limit, the picture width and the vertical placement.

struct OneLineGeometry {
    int height;                    // picture height in pixels
    int unit;                      // the picture width is a multiple of it
    std::array<int, 4> pointSizes; // for the size codes 9, 12, 16 and 17
    bool centred;                  // plain centring, else rounded-half placement
};

// The geometry of one of the ten rendered models; nothing for another code.
std::optional<OneLineGeometry> oneLineGeometry(const QString &modelCode);

// The size code 17 is the outline mode; the codes 9, 12 and 16 draw filled
// text. A code outside these four (8, "no size chosen") draws at the size of 9.
constexpr int OutlineSizeCode = 17;
int pointSizeFor(const OneLineGeometry &geometry, int sizeCode);

// Point sizes are turned into pixels at 96 dots per inch, the display the
// tables were made for, whatever the screen says: 10 pt is 13 px. Rounded to
// the nearest pixel, halves up.
constexpr int pixelSizeOfPoints(int points)
{
    return (points * 96 + 36) / 72;
}

// Whether a chosen cross of the send is of another class than the large
// family (FP, GB0/GB1 or no known family); with no cross chosen, all are
// taken as large.
enum class ChosenCrosses { AllLarge, SomeNotLarge };

// The widest text a picture may hold: 15 widths of 48 when a small cross is
// chosen, 15 widths of 72 otherwise. A text must stay below it.
constexpr int SmallCrossWidthLimit = 720;
constexpr int LargeCrossWidthLimit = 1080;
int widthLimit(ChosenCrosses crosses);

// Whether the limit belongs to the model's own family: then a text too wide
// is refused (the editor takes back the last character); for the other
// models it is cut silently. The small crosses' limit belongs to every model
// but the HD ones, the large crosses' limit to the HD models.
bool limitBelongsTo(const QString &modelCode, ChosenCrosses crosses);

// (text width div unit) x unit + unit: one unit more even for a width that
// is an exact multiple, so a text 48 pixels wide takes 96.
int pictureWidth(int textWidth, int unit);

// Where the text's top goes: centred models truncate (H - h) / 2 toward
// zero; the others round the half distance up and move up when the text is
// taller than the picture.
int verticalOffset(const OneLineGeometry &geometry, int textHeight);
