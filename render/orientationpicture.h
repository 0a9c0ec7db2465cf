#pragma once

#include <QImage>

class QPainter;
class QRectF;

// The three display orientations a cross can be set to, as small pictures:
// the cross seen from the street, its mounting arm at the top, and the word
// "ABC" as the display shows it. Choice 0 shows it upright, choice 1 turned a
// quarter to the right, choice 2 a quarter to the left. Drawn with QPainter
// so that the port window and the help pictures show the same thing.
namespace orientationpicture {

constexpr int Choices = 3;

// Draws choice 0..2 into `area`, keeping the picture square and centred.
void paint(QPainter &painter, const QRectF &area, int choice);

// The picture alone, `side` pixels square, on a transparent ground.
QImage render(int choice, int side);

// The angle the display content is turned by, in degrees clockwise.
int quarterTurnDegrees(int choice);

} // namespace orientationpicture
