/*
 * Draws each picture motif as a loop of frames through loop, which passes a blank frame and its
 * index to a per-frame lambda and then copies one chosen frame as the still. Each lambda places
 * its shapes from the index alone, mostly with periodic arithmetic, so the frame after the last
 * would match the first. Shared helpers draw Greek crosses, turn '#' rows into cell grids, and
 * give a seeded pseudo-random sequence, so the sparkles come out the same at every build.
 */
#include "tools/animgen/sampleanimations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

// The picture motifs of the sample animations, each a short loop on the
// 48 x 16 band: the last frame leads back into the first.

namespace {

constexpr int Width = LedFrame::Columns;
constexpr int Height = LedFrame::Rows;
constexpr double Pi = std::numbers::pi;

// `count` frames drawn by `draw(frame, index)`; the still variant is frame
// `still`.
SampleAnimation loop(int count, int delayCs, int still, const std::function<void(LedFrame &, int)> &draw)
{
    SampleAnimation sample;
    sample.delayCs = delayCs;
    for (int index = 0; index < count; ++index) {
        LedFrame frame;
        draw(frame, index);
        sample.frames.append(frame);
    }
    // `still` must be below `count`, since it indexes the frames just built.
    sample.still = sample.frames[still];
    return sample;
}

// A Greek cross filling a `size` square at (column, row), bars `thickness` wide.
void lightGreekCross(LedFrame &frame, int column, int row, int size, int thickness)
{
    // The inset centres both bars: size 14 and thickness 4 give inset 5, so the bars cover offsets
    // 5..8. An odd difference truncates, leaving one more cell on the far side.
    const int inset = (size - thickness) / 2;
    frame.lightRect(column, row + inset, size, thickness);
    frame.lightRect(column + inset, row, thickness, size);
}

// A small plus of 7 x 7 cells, bars 3 wide.
void lightPlus(LedFrame &frame, int column, int row)
{
    lightGreekCross(frame, column, row, 7, 3);
}

// A repeatable sequence of pseudo-random numbers: the samples come out the
// same at every build.
class Sequence
{
public:
    explicit Sequence(std::uint32_t seed)
        : m_state(seed)
    {
    }
    int next(int bound)
    {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32.
        m_state = m_state * 1664525u + 1013904223u;
        // Takes the upper 16 bits, whose period is longer than that of the low bits. `bound` must
        // be positive, since it divides.
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t m_state;
};

// A small picture from rows of '#' (lit) and '.'.
TMyArray picture(std::initializer_list<const char *> rows)
{
    TMyArray cells;
    for (const char *row : rows) {
        std::vector<std::uint8_t> line;
        // Every character other than '#' is unlit. Callers take the width from the first row.
        for (const char *cell = row; *cell != '\0'; ++cell)
            line.push_back(*cell == '#' ? 1 : 0);
        cells.push_back(std::move(line));
    }
    return cells;
}

// Distance of (x, y) to the segment from (x0, y) .. (x1, y) on one row.
double distanceToBar(double x, double y, double x0, double x1, double barY)
{
    // Clamping projects x onto the segment, so between x0 and x1 the distance is purely vertical;
    // std::clamp needs x0 <= x1.
    const double nearest = std::clamp(x, x0, x1);
    return std::hypot(x - nearest, y - barY);
}

} // namespace

namespace motifs {

SampleAnimation scrollingCross()
{
    return loop(12, 6, 0, [](LedFrame &frame, int f) {
        // Crosses repeat every 24 columns and move 2 a frame, so 12 frames shift one full period.
        // k from -1 to 2 covers the band at every shift.
        for (int k = -1; k <= 2; ++k)
            lightGreekCross(frame, 24 * k + 5 - 2 * f, 1, 14, 4);
    });
}

SampleAnimation beatingHeart()
{
    static const TMyArray small = picture({".##...##.", "####.####", "#########", "#########", ".#######.",
                                           "..#####..", "...###...", "....#...."});
    static const TMyArray medium = picture(
        {"..###...###..", ".#####.#####.", "#############", "#############", "#############", ".###########.",
         "..#########..", "...#######...", "....#####....", ".....###.....", "......#......"});
    static const TMyArray large = picture(
        {"..####...####..", ".######.######.", "###############", "###############", "###############",
         "###############", ".#############.", "..###########..", "...#########...", "....#######....",
         ".....#####.....", "......###......", ".......#......."});
    // Two beats, then a rest.
    static const TMyArray *beats[] = {&small, &medium, &large, &medium, &large, &medium, &small, &small};
    // Still frame 2 is the large heart. The large heart, 15 × 13, is placed at column (48 - 15) /
    // 2 = 16 and row (16 - 13) / 2 = 1.
    return loop(8, 10, 2, [](LedFrame &frame, int f) {
        const TMyArray &heart = *beats[f];
        const int width = static_cast<int>(heart.front().size());
        frame.lightSource(heart, (Width - width) / 2, (Height - static_cast<int>(heart.size())) / 2);
    });
}

SampleAnimation clockHand()
{
    return loop(12, 10, 2, [](LedFrame &frame, int f) {
        frame.lightRing(24, 8, 7, 1.0);
        // π/6 a frame makes a full turn in 12 frames. The column uses sin and the row subtracts
        // cos, so frame 0 points straight up and the hand turns clockwise inside the ring of
        // radius 7.
        const double angle = f * Pi / 6;
        frame.lightLine(24, 8, 24 + static_cast<int>(std::lround(5.5 * std::sin(angle))),
                        8 - static_cast<int>(std::lround(5.5 * std::cos(angle))));
    });
}

SampleAnimation wave()
{
    return loop(12, 8, 0, [](LedFrame &frame, int f) {
        for (int c = 0; c < Width; ++c) {
            // Period 24 columns and a shift of 2 a frame, so 12 frames make one period. The centre
            // row runs from lround(1.5) = 2 to lround(12.5) = 13.
            const int row = static_cast<int>(std::lround(7 + 5.5 * std::sin(2 * Pi * (c + 2 * f) / 24)));
            frame.lightRect(c, row, 1, 2);
        }
    });
}

SampleAnimation sparkles()
{
    return loop(12, 12, 0, [](LedFrame &frame, int f) {
        // Each frame has its own seed, so its sparkles differ from the other frames but stay the
        // same from build to build.
        Sequence random(12345u + 7919u * static_cast<std::uint32_t>(f));
        for (int k = 0; k < 10; ++k) {
            const int c = random.next(Width);
            const int r = random.next(Height);
            frame.light(c, r);
            // About half the sparkles grow into a 3 × 3 plus.
            if (random.next(2) == 0) {
                frame.lightRect(c - 1, r, 3, 1);
                frame.lightRect(c, r - 1, 1, 3);
            }
        }
    });
}

SampleAnimation bouncingBall()
{
    return loop(44, 5, 5, [](LedFrame &frame, int f) {
        // The column goes 2, 4, ..., 44, then 46 back down to 4, and frame 0 returns to 2.
        const int column = f < 22 ? 2 + 2 * f : 2 + 2 * (44 - f);
        // |sin| has a period of 11 frames, so there are four bounces per loop. The row is 13 at
        // each landing and 3 at each peak, with the floor at row 15.
        const double row = 13 - 10 * std::abs(std::sin(Pi * f / 11));
        frame.lightDisc(column, row - 0.5, 2.1);
        frame.lightRect(0, 15, Width, 1);
    });
}

SampleAnimation rings()
{
    return loop(14, 7, 4, [](LedFrame &frame, int f) {
        // Rings 14 apart grow 2 a frame, so after 14 frames each ring has taken the place of the
        // next.
        frame.lightRing(23.5, 7.5, 2 * f, 1.2);
        frame.lightRing(23.5, 7.5, 2 * f + 14, 1.2);
        frame.lightRing(23.5, 7.5, 2 * f - 14, 1.2);
    });
}

SampleAnimation heartbeatLine()
{
    // One beat on a flat line, 48 columns long, scrolling left.
    LedFrame trace;
    // A flat trace at row 9 with a small bump at column 22 and a spike from row 1 to row 14.
    static const std::array<std::pair<int, int>, 9> points = {
        {{0, 9}, {20, 9}, {22, 7}, {24, 9}, {26, 9}, {28, 1}, {30, 14}, {32, 9}, {47, 9}}};
    for (std::size_t k = 1; k < points.size(); ++k)
        trace.lightLine(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second);
    return loop(24, 6, 0, [trace](LedFrame &frame, int f) {
        for (int c = 0; c < Width; ++c) {
            for (int r = 0; r < Height; ++r)
                frame.light(c, r, trace.lit((c + 2 * f) % Width, r));
        }
    });
}

SampleAnimation marchingCrosses()
{
    return loop(8, 15, 5, [](LedFrame &frame, int f) {
        // Frames 0..4 show 1 to 5 pluses, frame 5 holds 5, frame 6 is blank and frame 7 shows 5
        // again: a blink once the row is full. The last plus sits at columns 38..44.
        const int shown = f < 5 ? f + 1 : (f == 6 ? 0 : 5);
        for (int k = 0; k < shown; ++k)
            lightPlus(frame, 2 + 9 * k, 4);
    });
}

SampleAnimation capsule()
{
    // 35 frames take `left` from 48 down to -20, when the capsule, reaching about 0.8 column
    // beyond `left`, has moved off the band.
    const int frames = (Width + 22) / 2;
    return loop(frames, 6, 12, [](LedFrame &frame, int f) {
        const int left = Width - 2 * f;
        for (int r = 0; r < Height; ++r) {
            for (int c = 0; c < Width; ++c) {
                const double distance = distanceToBar(c, r, left + 5, left + 16, 7.5);
                const bool filledHalf = c < left + 11;
                // Outline ring 1 wide (distance 3.8..4.8); the left half up to left + 11 is
                // filled.
                if (distance <= 4.8 && (filledHalf || distance > 3.8))
                    frame.light(c, r);
            }
        }
    });
}

SampleAnimation stripes()
{
    return loop(4, 10, 0, [](LedFrame &frame, int f) {
        for (int r = 0; r < Height; ++r) {
            for (int c = 0; c < Width; ++c)
                frame.light(c, r, (c + r + 2 * f) % 8 < 4);
        }
    });
}

SampleAnimation bubbles()
{
    return loop(20, 8, 6, [](LedFrame &frame, int f) {
        for (int k = 0; k < 7; ++k) {
            const int speed = 1 + k % 2;
            // Speed 1 or 2; the row falls from 17 to -2 modulo 20, and after 20 frames both speeds
            // are back at their start.
            const int row = 17 - (f * speed + 5 * k) % 20;
            frame.lightRing(3 + 7 * k, row, 1.5, 1.0);
        }
    });
}

SampleAnimation rain()
{
    return loop(18, 6, 0, [](LedFrame &frame, int f) {
        for (int k = 0; k < 16; ++k) {
            // An 18-frame cycle over rows -2..15; the 7k offset staggers the 16 drops at columns
            // 1, 4, ..., 46.
            const int row = (f + 7 * k) % 18 - 2;
            frame.lightRect(1 + 3 * k, row, 1, 2);
        }
    });
}

SampleAnimation snake()
{
    const int frames = (Width + 22) / 2;
    return loop(frames, 6, 12, [](LedFrame &frame, int f) {
        const auto rowAt = [](int c) { return 7.5 + 4 * std::sin(c / 3.0); };
        // The head goes from -2 to 66 and the body trails 19 columns behind it, so at the last
        // frame the body covers columns 47..65.
        const int head = 2 * f - 2;
        for (int c = head - 19; c < head; ++c)
            frame.lightRect(c, static_cast<int>(std::lround(rowAt(c))) - 1, 1, 2);
        frame.lightDisc(head, rowAt(head) - 0.5, 1.8);
    });
}

SampleAnimation sweep()
{
    return loop(24, 5, 6, [](LedFrame &frame, int f) {
        // The lit area grows 4 columns a frame to the full 48 at frame 11, then its left edge
        // moves right 4 a frame until frame 23 leaves the band blank.
        if (f < 12)
            frame.lightRect(0, 0, 4 * f + 4, Height);
        else
            frame.lightRect(4 * (f - 12) + 4, 0, Width, Height);
    });
}

SampleAnimation chequers()
{
    return loop(2, 40, 0, [](LedFrame &frame, int f) {
        for (int r = 0; r < Height; ++r) {
            for (int c = 0; c < Width; ++c)
                frame.light(c, r, (c / 4 + r / 4 + f) % 2 == 0);
        }
    });
}

SampleAnimation growingCross()
{
    static const int arms[] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2};
    return loop(12, 8, 6, [](LedFrame &frame, int f) {
        const int size = 2 * arms[f] + 2;
        // Rounds a third of the size down to an even number, with 2 at least: size 16 gives 16 / 3
        // = 5, then 2 × 2 = 4; size 4 gives 2.
        const int thickness = std::max(2, size / 3 / 2 * 2);
        // The cross is centred at (24, 8); at size 16 it fills the whole height.
        lightGreekCross(frame, 24 - size / 2, 8 - size / 2, size, thickness);
    });
}

SampleAnimation stars()
{
    static const std::array<std::pair<int, int>, 8> places = {
        {{3, 3}, {10, 11}, {17, 5}, {23, 12}, {29, 3}, {35, 10}, {41, 4}, {45, 12}}};
    return loop(6, 15, 0, [](LedFrame &frame, int f) {
        for (std::size_t k = 0; k < places.size(); ++k) {
            const auto [c, r] = places[k];
            frame.light(c, r);
            // The shape cycles with period 3 and neighbouring stars are out of phase, so 6 frames
            // hold two cycles.
            switch ((static_cast<int>(k) + f) % 3) {
            case 0: // a plus
                frame.lightRect(c - 2, r, 5, 1);
                frame.lightRect(c, r - 2, 1, 5);
                break;
            case 1: // a cross
                frame.lightLine(c - 1, r - 1, c + 1, r + 1);
                frame.lightLine(c - 1, r + 1, c + 1, r - 1);
                break;
            default: // a dot
                break;
            }
        }
    });
}

} // namespace motifs
