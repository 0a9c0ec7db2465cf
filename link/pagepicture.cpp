/*
 * Stores a monochrome picture as one bool per pixel, row by row, and turns it into the byte stream
 * a cross receives. stripBytes packs 8-pixel column strips from top to bottom, and pages slices
 * that stream into fixed-size chunks. Coordinates out of range read as dark and are ignored on
 * write.
 */
#include "link/pagepicture.h"

namespace {
constexpr int kStripWidth = 8;
constexpr int kPageHeights = 3; // a page is three times as wide as it is high
} // namespace

PagePicture::PagePicture(int width, int height)
    : m_width(qMax(0, width))
    , m_height(qMax(0, height))
    , m_lit(std::size_t(m_width) * std::size_t(m_height), false)
{
}

bool PagePicture::isLit(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_lit[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void PagePicture::setLit(int x, int y, bool lit)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_lit[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = lit;
}

int PagePicture::pageCount() const
{
    // For a 144 x 16 picture, 144 / (3 * 16) gives 3 pages; a width below 3 x H gives 0.
    return m_height == 0 ? 0 : m_width / (kPageHeights * m_height);
}

QByteArray PagePicture::stripBytes() const
{
    // Rounded up: width 20 gives 3 strips, the last with 4 real pixels and 4 dark ones from
    // isLit's bounds check.
    const int strips = (m_width + kStripWidth - 1) / kStripWidth;
    QByteArray bytes;
    bytes.reserve(strips * m_height);
    for (int strip = 0; strip < strips; ++strip) {
        for (int y = 0; y < m_height; ++y) {
            int byte = 0;
            for (int bit = 0; bit < kStripWidth; ++bit) {
                if (isLit(strip * kStripWidth + bit, y))
                    byte |= 0x80 >> bit;
            }
            bytes.append(char(byte));
        }
    }
    return bytes;
}

QList<QByteArray> PagePicture::pages(int pageBytes) const
{
    const QByteArray bytes = stripBytes();
    QList<QByteArray> pages;
    for (int page = 0; page < pageCount(); ++page)
        pages.append(bytes.mid(qsizetype(page) * pageBytes, pageBytes));
    return pages;
}
