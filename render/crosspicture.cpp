#include "render/crosspicture.h"

using namespace ledmatrix;

namespace crosspicture {

namespace {

constexpr QRgb opaque(CellColour colour)
{
    return 0xFF000000u | colour;
}

// One pixel row: each cell is its left gap pixel followed by three pixels of
// its colour, or four gap pixels on the gap row below the cells.
void paintLine(const CrossCells &cells, int y, QRgb *line)
{
    const int row = y / Pitch;
    const bool gapRow = y % Pitch == CellSize;
    for (int column = 0; column < GridSize; ++column) {
        const QRgb gap = opaque(isCornerCell(column, row) ? CornerColour : UnlitColour);
        const QRgb cell = gapRow ? gap : opaque(cells.at(column, row));
        QRgb *pixel = line + column * Pitch;
        pixel[0] = gap;
        pixel[1] = cell;
        pixel[2] = cell;
        pixel[3] = cell;
    }
}

} // namespace

void paint(const CrossCells &cells, QImage &picture)
{
    if (picture.size() != QSize(PictureSize, PictureSize) || picture.format() != QImage::Format_RGB32)
        picture = QImage(PictureSize, PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < PictureSize; ++y)
        paintLine(cells, y, reinterpret_cast<QRgb *>(picture.scanLine(y)));
}

QImage render(const CrossCells &cells)
{
    QImage picture;
    paint(cells, picture);
    return picture;
}

} // namespace crosspicture
