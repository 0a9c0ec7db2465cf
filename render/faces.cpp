/*
 * Turns the time, the date or a fixed temperature sample into a 16-row on/off source bitmap drawn
 * with the three bitmap fonts, stores it in the preview state, and returns a FaceHandOff telling
 * the player what to start. Each show function first calls resetPreview, which stops the player's
 * timers and resets the drawing state. It then rasterises, clears the cross, and chooses between
 * scrolling, an entry effect or a single centred paint. The font code selects glyph size and
 * vertical placement. Font code 64 makes time and temperature faces scroll; a long date always
 * scrolls, and a short date is painted centred at once.
 */
#include "render/faces.h"

#include "render/glyphs.h"
#include "render/painters.h"

namespace {

constexpr int SourceRows = 16;
constexpr int StaticEffect = 1;
constexpr int LargeFontCode = 64;
constexpr char16_t FirstAscii = 0x20;
constexpr char16_t LastAscii = 0x7E;
constexpr char16_t FirstItalic = u'/';
constexpr char16_t LastItalic = u':';

int glyphHeight(FaceFont font)
{
    switch (font) {
    case FaceFont::Font8x8:
        return 8;
    case FaceFont::Font8x16:
    case FaceFont::Font16x16:
        return 16;
    }
    // Reached only for a value outside the enum, since the switch covers all three fonts.
    return 16;
}

// The 8x16 glyphs sit one row lower than centred: their top row is blank.
int firstBandRow(FaceFont font)
{
    // 8x8: (16 - 8) / 2 = 4, so rows 4..11; 8x16: 0 + 1 = 1; 16x16: 0.
    const int centred = (SourceRows - glyphHeight(font)) / 2;
    return font == FaceFont::Font8x16 ? centred + 1 : centred;
}

bool glyphBit(std::uint8_t byte, int column)
{
    // Only column % 8 counts, so column 9 of a 16-wide glyph reads bit 6 of its right-half byte.
    return (byte >> (7 - column % 8)) & 1;
}

bool glyphPixel(FaceFont font, char16_t code, int row, int column)
{
    switch (font) {
    case FaceFont::Font8x8:
        if (code < FirstAscii || code > LastAscii)
            return false;
        // Eight bytes per character: 'A' (0x41), row 2, reads byte (0x41 - 0x20) * 8 + 2 = 266.
        return glyphBit(Font8x8[static_cast<std::size_t>((code - FirstAscii) * 8 + row)], column);
    case FaceFont::Font8x16:
        if (code < FirstAscii || code > LastAscii)
            return false;
        return glyphBit(Font8x16[static_cast<std::size_t>((code - FirstAscii) * 16 + row)], column);
    case FaceFont::Font16x16: {
        if (code < FirstItalic || code > LastItalic)
            return false;
        // Each 16x16 character takes 32 bytes, left half first and right half at +16; the bit is
        // negated because the table stores lit pixels as 0.
        const int half = column < 8 ? 0 : 16;
        return !glyphBit(Font16x16[static_cast<std::size_t>((code - FirstItalic) * 32 + half + row)], column);
    }
    }
    return false;
}

// Copies a degree sign block by block behind the digits, all 16 rows.
template <std::size_t Size>
void appendDegreeSign(TMyArray &source, int firstColumn, const std::array<std::uint8_t, Size> &glyph)
{
    // Small and medium signs have 2 blocks and the large one 3, each writing 8 columns; the caller
    // must have widened every row before this writes.
    for (std::size_t block = 0; block < Size / SourceRows; ++block) {
        for (int row = 0; row < SourceRows; ++row) {
            const std::uint8_t byte = glyph[block * SourceRows + static_cast<std::size_t>(row)];
            for (int g = 0; g < 8; ++g) {
                const int column = firstColumn + static_cast<int>(block) * 8 + g;
                source[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = glyphBit(byte, g);
            }
        }
    }
}

// What every face does first: the timers stop and the preview starts afresh.
void resetPreview(PreviewState &state, PreviewTimers &timers, const FaceOptions &options)
{
    timers.stopPreviewTimers();
    // Style, font name, ismid and effectRunning are reset for every face; invert and crossOption
    // come from the item.
    state.ledStruct.style = 0;
    state.ledStruct.Fontname = QStringLiteral("Arial");
    state.ledStruct.ismid = 0;
    state.effectRunning = 0;
    state.invertDisplay = options.invert ? 1 : 0;
    state.crossOption = options.crossOption;
}

void setSource(PreviewState &state, TMyArray source)
{
    state.sourceBitmap = std::move(source);
    // The width is taken from the first row, so all rows are expected to be equally wide; an empty
    // bitmap has width 0.
    state.sourceWidth = state.sourceBitmap.empty() ? 0 : static_cast<int>(state.sourceBitmap.front().size());
}

FaceHandOff scrolling(const FaceOptions &options)
{
    FaceHandOff handOff;
    handOff.playback = FacePlayback::ScrollingText;
    handOff.speedCode = options.speedCode;
    // Speed code 3 scrolls one step every 57 ms.
    handOff.intervalMs = scrollIntervalMs(options.speedCode);
    return handOff;
}

FaceHandOff entryEffect(PreviewState &state, const FaceOptions &options, TransitionEngine engine,
                        int staticWidth)
{
    // Only the static effect paints here; every other effect leaves painting to the face timer.
    if (options.entryEffect == StaticEffect)
        paintCentred(state, staticWidth);
    FaceHandOff handOff;
    handOff.playback = FacePlayback::EntryEffect;
    handOff.entryEffect = options.entryEffect;
    handOff.stayCode = options.stayCode;
    handOff.speedCode = options.speedCode;
    handOff.engine = engine;
    return handOff;
}

} // namespace

FaceFont faceFontForCode(int fontCode)
{
    switch (fontCode) {
    case 48:
        return FaceFont::Font8x16;
    case LargeFontCode:
        return FaceFont::Font16x16;
    default:
        return FaceFont::Font8x8;
    }
}

int glyphWidth(FaceFont font)
{
    return font == FaceFont::Font16x16 ? 16 : 8;
}

TMyArray rasteriseFace(const QString &text, FaceFont font)
{
    const int width = glyphWidth(font);
    const int first = firstBandRow(font);
    // The clamp drops a row only for 8x16: 1 + 16 = 17 is cut to 16, so the last row is 15 and
    // glyph row 15 never shows.
    const int last = std::min(first + glyphHeight(font), SourceRows) - 1;
    // Width is characters times glyph width: "12:34" in 8x8 is 5 * 8 = 40 columns.
    TMyArray source = blankSource(SourceRows, static_cast<int>(text.size()) * width);
    for (int k = 0; k < text.size(); ++k) {
        const char16_t code = text.at(k).unicode();
        for (int g = 0; g < width; ++g) {
            for (int row = first; row <= last; ++row) {
                source[static_cast<std::size_t>(row)][static_cast<std::size_t>(k * width + g)] =
                    glyphPixel(font, code, row - first, g) ? 1 : 0;
            }
        }
    }
    return source;
}

FaceHandOff showTimeFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options, QTime now)
{
    resetPreview(state, timers, options);
    // Always the 24-hour time with two-digit hours and minutes.
    setSource(state, rasteriseFace(now.toString(QStringLiteral("HH:mm")), faceFontForCode(options.fontCode)));
    clearCross(state);
    if (options.fontCode == LargeFontCode)
        return scrolling(options);
    return entryEffect(state, options, TextAndTimeEngine, state.sourceWidth);
}

FaceHandOff showDateFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options, QDate today)
{
    resetPreview(state, timers, options);
    FaceFont font = faceFontForCode(options.fontCode);
    // A long date keeps the large font; only the short date falls back to 8x16.
    if (options.shortDate && font == FaceFont::Font16x16)
        font = FaceFont::Font8x16;
    const QString text =
        today.toString(options.shortDate ? QStringLiteral("dd/MM") : QStringLiteral("dd/MM/yyyy"));
    setSource(state, rasteriseFace(text, font));
    clearCross(state);
    if (!options.shortDate)
        return scrolling(options);
    paintCentred(state, state.sourceWidth);
    // The default hand-off is StaticFace: the date is already painted, and the player only watches
    // its stay time.
    return FaceHandOff{};
}

FaceHandOff showTemperatureFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options)
{
    resetPreview(state, timers, options);
    const FaceFont font = faceFontForCode(options.fontCode);
    const QString digits = QStringLiteral("25");
    TMyArray source = rasteriseFace(digits, font);
    // The sign starts after the two digits: at column 16 for the 8-wide fonts and at 32 for 16x16.
    // Its width, 16 or 24, equals its 2 or 3 blocks of 8 columns. Resizing fills the new columns
    // with 0 before the sign is copied in.
    const int signColumn = static_cast<int>(digits.size()) * glyphWidth(font);
    const int signWidth = font == FaceFont::Font16x16 ? 24 : 16;
    for (std::vector<std::uint8_t> &row : source)
        row.resize(static_cast<std::size_t>(signColumn + signWidth), 0);
    switch (font) {
    case FaceFont::Font8x8:
        appendDegreeSign(source, signColumn, DegreeGlyphs.small);
        break;
    case FaceFont::Font8x16:
        appendDegreeSign(source, signColumn, DegreeGlyphs.medium);
        break;
    case FaceFont::Font16x16:
        appendDegreeSign(source, signColumn, DegreeGlyphs.large);
        break;
    }
    setSource(state, std::move(source));
    clearCross(state);
    if (options.fontCode == LargeFontCode)
        return scrolling(options);
    // A static temperature face is centred on the engine's content width, not on the source width.
    return entryEffect(state, options, TemperatureEngine, TemperatureEngine.contentWidth);
}
