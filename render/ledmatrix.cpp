/*
 * Gives each pixel of the 192 x 192 picture its cell's colour, or the colour of the gap it falls
 * in.
 */
#include "render/ledmatrix.h"

using namespace ledmatrix;

CellColour CrossCells::pixelAt(int x, int y) const
{
    const int column = x / Pitch;
    const int row = y / Pitch;
    const bool insideCell = x % Pitch != 0 && y % Pitch != CellSize;
    if (insideCell)
        return at(column, row);
    return isCornerPixel(x, y) ? CornerColour : UnlitColour;
}
