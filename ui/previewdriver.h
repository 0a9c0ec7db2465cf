#pragma once

#include "app/settings/homefolder.h"
#include "program/programmodel.h"
#include "render/itempreview.h"

#include <QObject>

#include <array>

class AnimationPictureBox;
class CrossCanvas;
class QTimer;

// The preview of the main window: the player's timers as window timers of
// the same names, the drawn cross repainted after every tick, and the band's
// picture box laid over the cross for animations. Everything else (what a
// tick does, which timer runs) is the player's.
class PreviewDriver : public QObject
{
    Q_OBJECT

public:
    PreviewDriver(CrossCanvas &canvas, PreviewState &state, const HomeFolder &home, const PreviewClock &clock,
                  QObject *parent = nullptr);
    ~PreviewDriver() override;

    // Where animation items are looked up; the main window keeps it.
    void setCatalogue(const AnimationCatalogue *catalogue);
    // Autoplay: the end of an item plays the next one of its list.
    void setAutoplay(bool on);

    // Plays item `index` of `program` on a cleared cross, as a click on it in
    // its list does; the program becomes the list NextItem walks. An index
    // outside the program's entries (its items and the pending one) stops it.
    void previewItem(const ProgramModel &programs, Program program, int index);
    // Stops every timer and the animation; the cross is cleared.
    void stop();

    // One preview start of the text renderer's outcome (a text item's LD0
    // picture standing, blinking or sliding); the starts are run in order.
    void playTextPreview(const TextPreviewStart &start);
    // The renderer text items of the program are played with.
    void setTextRenderer(TextItemRenderer renderer);

    ItemPreview &preview() { return m_preview; }
    QTimer *timer(PreviewTimer timer) const { return m_timers[static_cast<std::size_t>(timer)]; }
    AnimationPictureBox *animationBox() const { return m_box; }
    Program activeProgram() const { return m_program; }

signals:
    // NextItem moved on to entry `index` of the active list; it plays already.
    void itemAdvanced(Program program, int index);

private:
    void syncTimers();
    void runTick(PreviewTimer timer);
    void showCross();

    CrossCanvas &m_canvas;
    PreviewState &m_state;
    ItemPreview m_preview;
    AnimationPictureBox *m_box = nullptr;
    std::array<QTimer *, PreviewTimerCount> m_timers{};
    Program m_program = Program::None;
};
