#pragma once

#include "render/ledmatrix.h"

#include <QImage>

// The 192 x 192 picture of the cross, drawn off-screen from the cell colours
// and blitted by the canvas widget.
namespace crosspicture {

// Redraws every pixel of `picture` from `cells`; a picture of another size or
// format is replaced by a 192 x 192 RGB32 one first.
void paint(const CrossCells &cells, QImage &picture);

QImage render(const CrossCells &cells);

} // namespace crosspicture
