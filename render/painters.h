#pragma once

#include "render/previewstate.h"

#include <array>
#include <cstdint>
#include <functional>

// The painters that turn the source bitmap and the band buffer into cell
// colours on the canvas of a PreviewState. They paint cell by cell and never
// touch the arrays, except clearCross, which also resets the buffer.

// Asked before every cell by a painter that runs from a timer tick: whether
// its timer is still enabled. An empty function means the painter is not
// timer-driven and always finishes.
using DrivingTimer = std::function<bool()>;

// The arm decoration, a hollow Greek cross: one 16-bit row per arm row, top
// row first, the most significant bit on the arm's leftmost column.
extern const std::array<std::uint16_t, 16> CrossArmPattern;

// Zeroes the band buffer, StepIndex and EffectRunning, paints the corners
// white and every other cell black, then paints the arms with crossOption.
void clearCross(PreviewState &state);

// Both arms show the same picture: CrossArmPattern when the option is on,
// every cell unlit when it is off, with InvertDisplay swapping as everywhere.
void paintArms(PreviewState &state, bool option);

// Paints the band from the source bitmap, content `width` columns wide,
// centred; columns outside the content are unlit. `lit` is the colour of lit
// cells (full green, or the fade's dimmed green). These three return false
// when the driving timer stopped meanwhile: the cross is then freshly cleared.
bool paintCentred(PreviewState &state, int width, const DrivingTimer &timer = {},
                  ledmatrix::CellColour lit = ledmatrix::LitColour);

// Paints the columns a centred content `width` columns wide covers in the
// unlit colour (green when inverted): the dark half of a blink.
bool paintCentredUnlit(PreviewState &state, int width, const DrivingTimer &timer = {});

// Paints the band from source columns 0..47 without centring.
bool paintSource(PreviewState &state, const DrivingTimer &timer = {});

// Paints the band from the band buffer: band column offset + k shows buffer
// column viewport + k. The first `blankColumns` band columns are painted
// unlit first. Cells right of the band are clipped.
bool paintBand(PreviewState &state, int viewport, int offset, int blankColumns,
               const DrivingTimer &timer = {});
