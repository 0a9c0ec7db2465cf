#pragma once

#include <QIcon>

// The pictures of the four brightness buttons (automatic, low, normal,
// strong), each in a normal form and in the form that marks the chosen button.
QIcon brightnessPicture(int index, bool chosen);
