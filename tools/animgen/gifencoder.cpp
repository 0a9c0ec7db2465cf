/*
 * Turns a list of LED band frames into a GIF held in memory, using giflib. Each frame is laid into
 * a picture of the whole cross (corners, arm pattern, band) and mapped to a 4-entry palette. Only
 * the first frame is written at full size; each later one is written as just the band rows. The
 * graphics control block leaves each earlier frame in place (DISPOSE_DO_NOT), so the area outside
 * the band stays from frame 1. Any giflib failure returns an empty array.
 */
#include "tools/animgen/gifencoder.h"

#include "render/ledmatrix.h"
#include "render/painters.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

using namespace ledmatrix;

namespace {

constexpr int PictureSide = PictureSize;
// Pixel rows where the band starts and how tall it is; these are the area redrawn by every frame
// after the first.
constexpr int BandTop = BandFirstRow * Pitch;
constexpr int BandHeight = BandRows * Pitch;

// Palette indices.
constexpr GifPixelType Black = 0;
constexpr GifPixelType Green = 1;
constexpr GifPixelType White = 2;

// giflib's write callback; UserData is the QByteArray given to EGifOpen. Returning length reports
// every byte as written.
int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// Closes the writer on the early-return paths, where the close error no longer matters.
struct GifCloser {
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct ColourMapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// Draws three layers in order, each overwriting the last: corners or unlit over the whole grid,
// then the arm pattern copied to the top arm and the bottom arm, then the band taken from the
// frame.
CrossCells cellsOf(const LedFrame &frame)
{
    CrossCells cells;
    for (int column = 0; column < GridSize; ++column) {
        for (int row = 0; row < GridSize; ++row)
            cells.set(column, row, isCornerCell(column, row) ? CornerColour : UnlitColour);
    }
    for (int column = 0; column < ArmColumns; ++column) {
        for (int row = 0; row < ArmColumns; ++row) {
            // Each pattern row is a 16-bit mask read from the most significant bit: column 0 tests
            // bit 15, and column 15 tests bit 0.
            const bool lit = (CrossArmPattern[static_cast<std::size_t>(row)] >> (15 - column)) & 1;
            cells.set(ArmFirstColumn + column, row, lit ? LitColour : UnlitColour);
            cells.set(ArmFirstColumn + column, BottomArmFirstRow + row, lit ? LitColour : UnlitColour);
        }
    }
    for (int column = 0; column < LedFrame::Columns; ++column) {
        for (int row = 0; row < LedFrame::Rows; ++row)
            cells.set(column, BandFirstRow + row, frame.lit(column, row) ? LitColour : UnlitColour);
    }
    return cells;
}

// Any colour other than lit or corner, UnlitColour included, becomes the black index 0.
GifPixelType indexOf(CellColour colour)
{
    switch (colour) {
    case LitColour:
        return Green;
    case CornerColour:
        return White;
    default:
        return Black;
    }
}

// The application extension holds sub-block id 1 followed by a two-byte little-endian loop count;
// 0 means the animation repeats for ever.
bool putLoopForEver(GifFileType *gif)
{
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0}; // sub-block 1, loop count 0: for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof application, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putDelay(GifFileType *gif, int delayCs)
{
    // No disposal, so the pixels outside a band-only frame keep the first frame's picture.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delayCs, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
}

// Rows top..top + height - 1 of the cross picture.
bool putPicture(GifFileType *gif, const CrossCells &cells, int top, int height)
{
    // The frame spans the full width at row `top` with no local colour map, so the screen palette
    // applies.
    if (EGifPutImageDesc(gif, 0, top, PictureSide, height, false, nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(PictureSide);
    for (int y = top; y < top + height; ++y) {
        for (int x = 0; x < PictureSide; ++x)
            line[static_cast<std::size_t>(x)] = indexOf(cells.pixelAt(x, y));
        if (EGifPutLine(gif, line.data(), PictureSide) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

QByteArray encodeCrossAnimation(const QList<LedFrame> &frames, int delayCs)
{
    if (frames.isEmpty())
        return {};
    QByteArray bytes;
    int error = 0;
    // bytes is declared before gif and so destroyed after it, which means a close on an early
    // return still writes into a live array.
    GifWriter gif(EGifOpen(&bytes, &appendBytes, &error));
    if (!gif)
        return {};
    // giflib wants a power-of-two map size, so the fourth entry only pads the map to 4; with 2
    // bits of colour resolution this matches the screen descriptor.
    static const GifColorType colours[] = {{0, 0, 0}, {0, 255, 0}, {255, 255, 255}, {0, 0, 0}};
    const std::unique_ptr<ColorMapObject, ColourMapDeleter> palette(GifMakeMapObject(4, colours));
    const bool moving = frames.size() > 1;
    // Chooses GIF89 when there are several frames, since the loop and delay extensions need that
    // version.
    EGifSetGifVersion(gif.get(), moving);
    if (EGifPutScreenDesc(gif.get(), PictureSide, PictureSide, 2, Black, palette.get()) != GIF_OK)
        return {};
    if (moving && !putLoopForEver(gif.get()))
        return {};
    for (qsizetype k = 0; k < frames.size(); ++k) {
        if (moving && !putDelay(gif.get(), delayCs))
            return {};
        const CrossCells cells = cellsOf(frames[k]);
        const bool first = k == 0;
        if (!putPicture(gif.get(), cells, first ? 0 : BandTop, first ? PictureSide : BandHeight))
            return {};
    }
    // Released from the deleter so the close happens here, where its error can be checked. The
    // trailer is written during the close, so bytes is only complete after it.
    GifFileType *finished = gif.release();
    if (EGifCloseFile(finished, &error) != GIF_OK)
        return {};
    return bytes;
}
