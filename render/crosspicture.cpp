#include "render/crosspicture.h"

using namespace ledmatrix;

namespace crosspicture {

void paint(const CrossCells &cells, QImage &picture) {
    if (picture.size() != QSize(PictureSize, PictureSize) ||
        picture.format() != QImage::Format_RGB32)
        picture = QImage(PictureSize, PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < PictureSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < PictureSize; ++x)
            line[x] = 0xFF000000u | cells.pixelAt(x, y);
    }
}

QImage render(const CrossCells &cells) {
    QImage picture;
    paint(cells, picture);
    return picture;
}

} // namespace crosspicture
