/*
 * Looks up a model's one-line picture geometry in a fixed table and derives from it the point
 * size, width limit, picture width and vertical text offset; every function here is stateless.
 */
#include "render/onelinegeometry.h"

#include <cstdlib>

namespace {

struct ModelGeometry {
    const char *code;
    OneLineGeometry geometry;
};

// Several codes carry identical rows, such as LD0 and GB0; the lookup compares the whole code, so
// a code absent from this table gets no geometry.
constexpr ModelGeometry Geometries[] = {
    {"LD0", {16, 48, {10, 12, 16, 16}, false}}, {"GB0", {16, 48, {10, 12, 16, 16}, false}},
    {"LD1", {16, 48, {9, 10, 12, 11}, true}},   {"GB1", {16, 48, {9, 10, 12, 11}, true}},
    {"HD1", {24, 72, {12, 16, 20, 19}, true}},  {"HD2", {24, 72, {10, 12, 14, 13}, false}},
    {"HD3", {24, 72, {16, 20, 24, 24}, false}}, {"HD4", {24, 72, {10, 12, 16, 16}, false}},
    {"CF0", {16, 48, {10, 12, 16, 16}, false}}, {"FP0", {16, 48, {9, 10, 12, 11}, true}},
};

} // namespace

std::optional<OneLineGeometry> oneLineGeometry(const QString &modelCode)
{
    for (const ModelGeometry &entry : Geometries) {
        if (modelCode == QLatin1String(entry.code))
            return entry.geometry;
    }
    return std::nullopt;
}

int pointSizeFor(const OneLineGeometry &geometry, int sizeCode)
{
    // Size code 12 picks pointSizes[1], so LD1 draws at 10 points; 9, 8 or any other code falls to
    // pointSizes[0].
    switch (sizeCode) {
    case 12:
        return geometry.pointSizes[1];
    case 16:
        return geometry.pointSizes[2];
    case OutlineSizeCode:
        return geometry.pointSizes[3];
    default:
        return geometry.pointSizes[0];
    }
}

int widthLimit(ChosenCrosses crosses)
{
    return crosses == ChosenCrosses::SomeNotLarge ? SmallCrossWidthLimit : LargeCrossWidthLimit;
}

bool limitBelongsTo(const QString &modelCode, ChosenCrosses crosses)
{
    // Any code containing HD counts, wherever in the code it appears.
    const bool hd = modelCode.contains(QLatin1String("HD"));
    return crosses == ChosenCrosses::SomeNotLarge ? !hd : hd;
}

int pictureWidth(int textWidth, int unit)
{
    return (textWidth / unit) * unit + unit;
}

int verticalOffset(const OneLineGeometry &geometry, int textHeight)
{
    const int spare = geometry.height - textHeight;
    if (geometry.centred)
        return spare / 2;
    // Example: height 16 and text height 19 give spare -3, half (3 + 1) / 2 = 2, offset -2; a
    // centred model gives -3 / 2 = -1.
    const int half = (std::abs(spare) + 1) / 2;
    return spare < 0 ? -half : half;
}
