#pragma once

#include "render/faceeffects.h"
#include "render/faces.h"
#include "render/painters.h"
#include "render/previewclock.h"
#include "render/previewstate.h"
#include "render/textpreview.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

// The timers that drive the preview. In the editor each is a window timer of
// the same name; the command line and the tests step them by hand.
enum class PreviewTimer : int {
    ShowText = 0,    // tmrShowText: scrolling texts and faces (slide left or right)
    TimeDraw,        // tmrtimeDraw: text, time and date faces with an entry effect
    TemperatureDraw, // tmrtemperatureDraw: temperature faces with an entry effect
    PreView,         // tmrPreView: the hold time of an animation
};
constexpr int PreviewTimerCount = 4;
constexpr std::array<PreviewTimer, PreviewTimerCount> AllPreviewTimers = {
    PreviewTimer::ShowText, PreviewTimer::TimeDraw, PreviewTimer::TemperatureDraw, PreviewTimer::PreView};

// The timer's component name.
QString previewTimerName(PreviewTimer timer);

// Where a face effect is: coming in, standing for its stay time, going out.
// The numbers are those `veltrano-cli play` prints.
enum class EffectPhase : int {
    Entering = 0,
    Holding = 1,
    Leaving = 2,
};

// The hold timer's interval when nothing else is asked for.
constexpr int AnimationHoldIntervalMs = 1000;

// The preview player: a state machine over the band buffer and the cross
// cells of a PreviewState, advanced one timer tick at a time. It owns which
// timer runs and at what interval, but never waits: whoever drives it (the
// main window's timers, or a loop over a manual clock) calls tick() when the
// enabled timer fires. It knows nothing of programs or files: ending an item
// calls the NextItem function it is given.
//
// Starting an item always stops every timer, resets the player variables,
// clears the cross and then enables exactly one timer.
class PreviewPlayer final : public PreviewTimers
{
public:
    PreviewPlayer(PreviewState &state, const PreviewClock &clock);

    // Told after every change of a timer's state or interval.
    void setTimersChanged(std::function<void()> changed) { m_timersChanged = std::move(changed); }
    // The end of an item: the program moves on (with autoplay; animations
    // always move on after their hold).
    void setNextItem(std::function<void()> next) { m_nextItem = std::move(next); }

    // 1: advance to the next item at the end of each item. Kept by the main window.
    bool autoplay = false;

    // Stops every timer (the faces call it before they build).
    void stopPreviewTimers() override;
    // Stops every timer and resets the player variables; the cross keeps what
    // it shows.
    void stop();

    // StartFacePlayer: the face in the source bitmap (already painted when
    // static) runs `entryEffect` on the face timer of `kind`.
    void startFacePlayer(int entryEffect, FaceKind kind, int stayCode, int speedCode);
    // The text timer slides the source left (style 0) or right (style 1).
    void startScrollingText(int style, int intervalMs);

    // What the text renderer hands over for a text item, from its 48 x 16
    // LD0 picture: effect 1 (static) or 2 (blink) with the stay and speed
    // codes. The cross is cleared, a static text painted at once.
    void playStillText(TMyArray source, int entryEffect, int stayCode, int speedCode);
    // ... or, for effects 3 and 4, the whole picture as a source `width`
    // columns wide, sliding left (style 0) or right (style 1) on the text
    // timer at `intervalMs` (speed code x 19 ms).
    void playScrollingText(TMyArray source, int width, int style, int intervalMs);
    // One preview start of the text renderer's outcome, by its motion: the
    // still picture (standing or blinking) or the slide.
    void playTextPreview(const TextPreviewStart &start);

    // The hold of an animation: the hold timer adds its interval at each
    // tick; once the stay code's limit (code x 2000 ms) is reached the count
    // starts again and the program moves on.
    void startAnimationHold(int stayCode, int intervalMs = AnimationHoldIntervalMs);

    // One tick of `timer`; a timer that is not enabled does nothing.
    void tick(PreviewTimer timer);

    bool isEnabled(PreviewTimer timer) const { return slot(timer).enabled; }
    int intervalMs(PreviewTimer timer) const { return slot(timer).intervalMs; }
    std::optional<PreviewTimer> enabledTimer() const;

    EffectPhase phase() const { return m_phase; }
    int stepIndex() const { return m_state.stepIndex; }
    int fadeLevel() const { return m_fadeLevel; }
    int animationElapsedMs() const { return m_animationElapsedMs; }

private:
    struct TimerSlot {
        bool enabled = false;
        int intervalMs = 0;
    };

    TimerSlot &slot(PreviewTimer timer) { return m_timers[static_cast<std::size_t>(timer)]; }
    const TimerSlot &slot(PreviewTimer timer) const { return m_timers[static_cast<std::size_t>(timer)]; }
    void enable(PreviewTimer timer, int intervalMs);
    void resetVariables();
    DrivingTimer drivenBy(PreviewTimer timer) const;
    // Whether an item's end moves on to the next item.
    enum class NextItem {
        WhenAutoplay, // only while the player plays on (an effect's end)
        Always,       // an animation's hold time is up
    };
    void endItem(NextItem next = NextItem::WhenAutoplay);
    bool stayPassed() const;

    void textTick();
    void faceTick(PreviewTimer timer);
    void stillTick(PreviewTimer timer);
    void transitionTick(PreviewTimer timer);
    void bandsTick(PreviewTimer timer);
    void blindsTick(PreviewTimer timer);
    void fadeTick(PreviewTimer timer);
    void holdTick();
    bool paintEffectBand(PreviewTimer timer);
    void startHold();

    PreviewState &m_state;
    const PreviewClock &m_clock;
    std::function<void()> m_timersChanged;
    std::function<void()> m_nextItem;
    std::array<TimerSlot, PreviewTimerCount> m_timers{};

    // The running face effect.
    FaceEffect m_effect;
    FaceKind m_kind = FaceKind::TextOrTime;
    int m_faceWidth = 0;
    int m_stayMs = 0;
    EffectPhase m_phase = EffectPhase::Entering;
    qint64 m_holdStartMs = 0;
    int m_counter = 0;
    bool m_toggleA = true;
    bool m_toggleB = false;
    bool m_blinkTag = false;
    int m_fadeLevel = 255;
    // The running animation hold.
    int m_animationLimitMs = 0;
    int m_animationElapsedMs = 0;
};

// One tick of whichever timer runs, after moving `clock` on by that timer's
// interval: how the command line and the tests step the player. Returns the
// timer that ticked, nothing when none runs.
std::optional<PreviewTimer> stepEnabledTimer(PreviewPlayer &player, ManualPreviewClock &clock);
