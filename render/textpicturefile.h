#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "program/textpicturefiles.h"
#include "render/previewstate.h"

#include <QImage>
#include <QString>

// The files of text pictures: how they are named, written and read back.

// A monochrome picture of the 16-colour palette that the crosses' pictures
// use: lit pixels (red component 160 or more) red, the others black. Saved
// as a BMP of 4 bits per pixel.
QImage fourBitPicture(const QImage &picture);

// Writes a BMP through a temporary file beside it and a rename, so a reader
// never sees half a picture. No sync to disk: the pictures are made again at
// every keystroke.
Result<void> writePictureFile(const QString &path, const QImage &picture);

// The source bitmap of a picture: `rows` by `columns` cells, 1 where the
// picture's pixel is lit; cells past the picture's edges stay 0.
TMyArray sourceFromPicture(const QImage &picture, int rows, int columns);

// Reads a 48 x 16 text picture into a source bitmap of 16 rows by 48
// columns. A file that cannot be read gives an all-dark source.
TMyArray LoadBitmapToSource(const QString &fileName);
