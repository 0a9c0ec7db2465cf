#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The editor's icon: a pharmacy cross of lit green LEDs on a dark body, drawn
// from one description both as an SVG document (the scalable icon of the
// desktop) and as pictures of any size (the fixed sizes of the icon theme and
// the windows' icon), so that the two cannot drift apart.
namespace crossicon {

// Pixel sizes of the icon theme's fixed-size folders.
inline constexpr int ThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString svg();
// A square ARGB picture, transparent outside the cross.
QImage picture(int size);
// Every theme size, for QApplication::setWindowIcon.
QIcon icon();

} // namespace crossicon
