/*
 * Plays one item of a program list in the preview. Animation items go to the animation box plus a
 * hold timer, and text items to the injected text renderer. Clock, date and temperature items go
 * through the face builders and then the player. When an item ends, the player calls nextItem,
 * which moves cyclically through the list or, if an item-click handler is set, lets that handler
 * choose what plays next. The list is kept only by pointer, so it must outlive playback.
 */
#include "render/itempreview.h"

#include "program/itemkinds.h"
#include "render/painters.h"

namespace {

constexpr int StaticEffect = 1;

FaceOptions faceOptionsOf(const ProgramItem &item)
{
    FaceOptions options;
    options.entryEffect = item.inmodeint;
    // The font code lives in showlab_1; crossOption is taken from the low four bits of showlab.
    options.fontCode = item.showlab_1;
    options.stayCode = item.stoptime;
    options.speedCode = item.inspeed;
    // A date standing still (the Static option) is the short date.
    options.shortDate = item.Check_BB == 1;
    options.invert = (item.fontbold & InverseBit) != 0;
    options.crossOption = (item.showlab & 0x0F) != 0;
    return options;
}

} // namespace

ItemPreview::ItemPreview(PreviewState &state, const PreviewClock &clock)
    : m_state(state)
    , m_clock(clock)
    , m_player(state, clock)
{
    // The callback captures this; the player is a member, so it cannot call back after the preview
    // is gone.
    m_player.setNextItem([this] { nextItem(); });
}

void ItemPreview::play(const ProgramStore &list, int index)
{
    m_list = &list;
    m_index = index;
    // The item being created plays too: it is the working list's last entry.
    if (index < 0 || index >= list.workingCount()) {
        stop();
        return;
    }
    // The running player and animation stop first, so that an earlier item's timer cannot paint
    // over the new one.
    m_player.stop();
    if (m_box)
        m_box->stopAnimation();
    const ProgramItem &item = list.itemAt(index);
    // Set here for every kind of item; the faces set both values again in resetPreview.
    m_state.invertDisplay = (item.fontbold & InverseBit) != 0 ? 1 : 0;
    m_state.crossOption = (item.showlab & 0x0F) != 0;
    if (isAnimationCode(item.nameint)) {
        playAnimation(item);
    } else if (isTextCode(item.nameint)) {
        clearCross(m_state);
        if (m_textRenderer)
            m_textRenderer(item, m_player);
    } else {
        playFace(item);
    }
}

void ItemPreview::stop()
{
    m_player.stop();
    if (m_box)
        m_box->stopAnimation();
    clearCross(m_state);
}

void ItemPreview::nextItem()
{
    // Counted even when the list is missing or empty and nothing plays.
    ++m_nextItemCount;
    if (!m_list || m_list->itemCount() == 0)
        return;
    // Wraps around: index 4 in a five-item list goes to 0.
    const int next = (m_index + 1) % m_list->itemCount();
    if (m_itemClick)
        m_itemClick(next);
    else
        play(*m_list, next);
}

void ItemPreview::playFace(const ProgramItem &item)
{
    const FaceOptions options = faceOptionsOf(item);
    const QDateTime now = m_clock.localNow();
    switch (kindOfCode(item.nameint)) {
    case TLedProgram::mbtime:
        runHandOff(showTimeFace(m_state, m_player, options, now.time()), FaceKind::TextOrTime, item);
        return;
    case TLedProgram::mbdate:
        runHandOff(showDateFace(m_state, m_player, options, now.date()), FaceKind::TextOrTime, item);
        return;
    case TLedProgram::mbtemp:
        runHandOff(showTemperatureFace(m_state, m_player, options), FaceKind::Temperature, item);
        return;
    case TLedProgram::mbAnimination:
    case TLedProgram::mbtext:
    case TLedProgram::mbtext2:
        // Animation and text codes are routed by play before this point, so nothing happens for
        // them here.
        return;
    }
}

void ItemPreview::runHandOff(const FaceHandOff &handOff, FaceKind kind, const ProgramItem &item)
{
    switch (handOff.playback) {
    case FacePlayback::ScrollingText:
        m_player.startScrollingText(0, handOff.intervalMs);
        return;
    case FacePlayback::EntryEffect:
        m_player.startFacePlayer(handOff.entryEffect, kind, item.stoptime, item.inspeed);
        return;
    case FacePlayback::StaticFace:
        // A short date is painted once; its stay time still runs so that the
        // program moves on from it.
        m_player.startFacePlayer(StaticEffect, kind, item.stoptime, item.inspeed);
        return;
    }
}

void ItemPreview::playAnimation(const ProgramItem &item)
{
    clearCross(m_state);
    // nameint holds the 1-based catalogue position. With no catalogue, no box or a position
    // outside it, no picture plays, but the hold still runs, so the program moves on.
    const AnimationEntry *entry = m_catalogue ? m_catalogue->atPosition(item.nameint) : nullptr;
    if (m_box && entry) {
        const AnimationVariant variant =
            item.Check_BB == 1 ? AnimationVariant::Still : AnimationVariant::Moving;
        m_box->playAnimation(entry->fileFor(variant), animationSpeedPercent(item.inspeed));
    }
    m_player.startAnimationHold(item.stoptime);
}
