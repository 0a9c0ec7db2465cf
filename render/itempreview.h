#pragma once

#include "program/programstore.h"
#include "render/animationcatalogue.h"
#include "render/previewplayer.h"

#include <functional>

// The band's picture box: loops an animation's GIF at a speed factor. The
// main window provides it; the command line only notes what it was asked.
class AnimationBox
{
public:
    virtual ~AnimationBox() = default;

    // `file` is relative to the home folder; a missing file leaves the box empty.
    virtual void playAnimation(const QString &file, int speedPercent) = 0;
    virtual void stopAnimation() = 0;
};

// The text renderer's part of a text item's preview: it renders the item's
// LD0 picture and hands it to the player (playStillText for effects 1 and 2,
// playScrollingText for 3 and 4).
using TextItemRenderer = std::function<void(const ProgramItem &item, PreviewPlayer &player)>;

// PlayItem and NextItem: previews one item of the active list (the normal or
// the special program) with the renderer of its kind, and moves on to the
// next item when the player ends one. Owns the player; knows nothing of
// windows or timers beyond the player's.
class ItemPreview
{
public:
    ItemPreview(PreviewState &state, const PreviewClock &clock);

    PreviewPlayer &player() { return m_player; }
    const PreviewPlayer &player() const { return m_player; }

    // The catalogue animation items are looked up in; none plays nothing.
    void setCatalogue(const AnimationCatalogue *catalogue) { m_catalogue = catalogue; }
    void setAnimationBox(AnimationBox *box) { m_box = box; }
    void setTextRenderer(TextItemRenderer renderer) { m_textRenderer = std::move(renderer); }
    // What NextItem runs for the entry it selects: the list's click handler.
    // Without one, the entry is previewed.
    void setItemClick(std::function<void(int index)> click) { m_itemClick = std::move(click); }

    // Starts item `index` of `list` on a cleared cross; the pending item (the
    // last working entry) can be played too. An index outside the list's
    // entries stops the preview.
    void play(const ProgramStore &list, int index);
    // Stops every timer and the animation, and clears the cross.
    void stop();
    // Selects the item after the current one, the first after the last (the
    // same one when it is alone), and runs the click for it.
    void nextItem();

    int nextItemCount() const { return m_nextItemCount; }
    const ProgramStore *activeList() const { return m_list; }
    int currentIndex() const { return m_index; }

private:
    void playFace(const ProgramItem &item);
    void playAnimation(const ProgramItem &item);
    void runHandOff(const FaceHandOff &handOff, FaceKind kind, const ProgramItem &item);

    PreviewState &m_state;
    const PreviewClock &m_clock;
    PreviewPlayer m_player;
    const AnimationCatalogue *m_catalogue = nullptr;
    AnimationBox *m_box = nullptr;
    TextItemRenderer m_textRenderer;
    std::function<void(int)> m_itemClick;
    const ProgramStore *m_list = nullptr;
    int m_index = -1;
    int m_nextItemCount = 0;
};
