#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// A text picture as a cross receives it: which pixels are lit, cut into
// pages of bytes. Pure computation; reading the picture file is
// pagepictureloader.h.
//
// The bytes run strip by strip: for each 8-pixel-wide column strip from left
// to right, for each row from top to bottom, one byte whose bit 7 is the
// strip's leftmost pixel. A page is 3 x H pixels wide (48 x 16, or 72 x 24 on
// HD crosses), so a picture of width W holds W div (3 x H) pages.
class PagePicture
{
public:
    PagePicture() = default;
    PagePicture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isLit(int x, int y) const;
    void setLit(int x, int y, bool lit);

    // W div (3 x H); 0 for an empty picture.
    int pageCount() const;
    // Every strip of the picture; the pixels right of the last full strip
    // count as dark.
    QByteArray stripBytes() const;
    // Pages 0 .. pageCount() - 1, each `pageBytes` long; a short last page
    // carries the bytes there are.
    QList<QByteArray> pages(int pageBytes) const;

    bool operator==(const PagePicture &) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<bool> m_lit; // row by row
};
