#pragma once

#include "program/itemkinds.h"
#include "program/programstore.h"
#include "render/itempreview.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The 16 x 48 band cells, row by row.
inline std::vector<ledmatrix::CellColour> bandCells(const PreviewState &painted)
{
    std::vector<ledmatrix::CellColour> cells;
    for (int row = 0; row < ledmatrix::BandRows; ++row) {
        for (int column = 0; column < ledmatrix::GridSize; ++column)
            cells.push_back(painted.canvas.at(column, ledmatrix::BandFirstRow + row));
    }
    return cells;
}

// A one-program preview on a clock that moves only when the player is
// stepped: each step advances it by the running timer's interval and ticks
// that timer, as the main window's timers would.
class PlayerFixture : public ::testing::Test
{
protected:
    PreviewState state;
    ManualPreviewClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 5))};
    ItemPreview preview{state, clock};
    ProgramStore list{Program::Normal};

    PreviewPlayer &player() { return preview.player(); }

    // Appends a committed item and returns its index.
    int addItem(std::uint8_t nameint, int effect, int fontCode = 32, int stayCode = 1, int speedCode = 3)
    {
        const int index = list.appendPending(QStringLiteral("item"));
        ProgramItem &item = list.itemAt(index);
        item.nameint = nameint;
        item.inmodeint = static_cast<std::uint8_t>(effect);
        item.outmodeint = item.inmodeint;
        item.showlab_1 = static_cast<std::uint8_t>(fontCode);
        item.stoptime = static_cast<std::uint8_t>(stayCode);
        item.inspeed = static_cast<std::uint8_t>(speedCode);
        list.commitPending();
        return index;
    }

    void step(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            ASSERT_TRUE(stepEnabledTimer(player(), clock).has_value());
    }

    // Steps until `done` holds; the number of ticks it took, or -1 past `cap`.
    int ticksUntil(const std::function<bool()> &done, int cap = 5000)
    {
        for (int ticks = 1; ticks <= cap; ++ticks) {
            if (!stepEnabledTimer(player(), clock))
                return -1;
            if (done())
                return ticks;
        }
        return -1;
    }

    int ticksWhilePhase(EffectPhase phase)
    {
        return ticksUntil([&] { return player().phase() != phase; });
    }

    static std::vector<ledmatrix::CellColour> band(const PreviewState &painted) { return bandCells(painted); }
};
