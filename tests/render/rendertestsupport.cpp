/*
 * Builds source bitmaps for the render tests from text rows or from column numbers, and reads a
 * numbered column back from the painted band or from the band buffer. numberedSource and the
 * readers share one encoding. Row 0 marks a column as carrying a number. Rows 1 to 7 hold the
 * column index plus one in binary, lowest bit in row 1. decode turns those rows back into the
 * index, or -1 for an unmarked column.
 */
#include "tests/render/rendertestsupport.h"

#include "render/ledmatrix.h"

#include <cstring>

namespace rendertest {

TMyArray sourceFrom(std::initializer_list<const char *> lines, int rows)
{
    // The source is as wide as the longest line, so shorter lines leave their right end unlit.
    int width = 0;
    for (const char *line : lines)
        width = std::max(width, static_cast<int>(std::strlen(line)));
    // The source is at least `rows` tall, and taller when more lines than `rows` are given.
    TMyArray source = blankSource(std::max(rows, static_cast<int>(lines.size())), width);
    int row = 0;
    for (const char *line : lines) {
        // Every character but '#' is unlit, so '.' and a space read the same.
        for (int c = 0; line[c] != '\0'; ++c)
            source[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = line[c] == '#' ? 1 : 0;
        ++row;
    }
    return source;
}

TMyArray numberedSource(int width)
{
    TMyArray source = blankSource(16, width);
    for (int c = 0; c < width; ++c) {
        // Row 0 is lit in every column so decode can tell a numbered column from a blank one.
        source[0][static_cast<std::size_t>(c)] = 1;
        for (int bit = 0; bit < 7; ++bit)
            source[static_cast<std::size_t>(1 + bit)][static_cast<std::size_t>(c)] = ((c + 1) >> bit) & 1;
    }
    return source;
}

namespace {

template <typename LitAt> int decode(LitAt lit)
{
    // An unlit marker row means nothing numbered is shown here.
    if (!lit(0))
        return -1;
    int number = 0;
    for (int bit = 0; bit < 7; ++bit)
        number |= (lit(1 + bit) ? 1 : 0) << bit;
    // This undoes the +1: rows 1 and 3 lit give 5, so the column is 4.
    return number - 1;
}

} // namespace

int shownColumn(const PreviewState &state, int column)
{
    return decode([&](int row) {
        return state.canvas.at(column, ledmatrix::BandFirstRow + row) == ledmatrix::LitColour;
    });
}

int bufferedColumn(const BandBuffer &buffer, int column, int firstRow)
{
    // firstRow is the buffer row that holds the marker row.
    return decode([&](int row) { return buffer.get(firstRow + row, column) != 0; });
}

std::string bufferRow(const BandBuffer &buffer, int row, int first, int last)
{
    std::string text;
    for (int c = first; c <= last; ++c)
        text += buffer.get(row, c) != 0 ? '#' : '.';
    return text;
}

} // namespace rendertest
