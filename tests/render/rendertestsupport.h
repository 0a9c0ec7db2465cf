#pragma once

#include "render/previewstate.h"

#include <initializer_list>
#include <string>

// Small pictures for the render tests, written as rows of '#' (lit) and '.'.
namespace rendertest {

// A source bitmap from text rows; missing rows up to `rows` are unlit.
TMyArray sourceFrom(std::initializer_list<const char *> lines, int rows = 16);

// A 16-row source `width` columns wide whose column c can be told from the
// band: row 0 is lit everywhere, rows 1..7 hold c + 1 in binary.
TMyArray numberedSource(int width);
// The source column shown at band column `column` of a numbered source, or
// -1 when the column shows nothing.
int shownColumn(const PreviewState &state, int column);
// The same for the band buffer, read at buffer column `column`.
int bufferedColumn(const BandBuffer &buffer, int column, int firstRow = 0);

// Buffer row `row`, columns first..last, as '#' and '.'.
std::string bufferRow(const BandBuffer &buffer, int row, int first = 0, int last = 63);

} // namespace rendertest
