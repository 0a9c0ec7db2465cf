#pragma once

#include "app/settings/result.h"
#include "link/pagepicture.h"

#include <QString>

// Reads a text picture file for the transfer: a pixel is lit when its red
// component is 160 or more (isLitRed). Needs Qt Gui for the picture formats,
// so it lives in a small target of its own (veltrano_link_pictures).
// The error says "missing", or why the file does not read as a picture.
Result<PagePicture> readPagePicture(const QString &path);
