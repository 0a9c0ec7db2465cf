/*
 * Sends a prepared program to one cross over a SerialLink. sendProgramTo opens the port, writes
 * the preamble, builds the frames with programFrames and hands each one to sendFrame, which
 * retries up to kTriesPerFrame times and moves Progress on. Once the port is open, it is closed on
 * every path.
 */
#include "link/programtransfer.h"

#include "link/framecodec.h"
#include "link/seriallink.h"

#include <algorithm>

namespace {

constexpr int kFullProgress = 100;
constexpr int kTriesPerFrame = 5;

class Progress
{
public:
    // The unit is an integer division: 3 items give 33, so three acknowledged frames show 99 until
    // full() sets 100; zero items use the whole 100 as the unit.
    Progress(LinkReporter &reporter, qsizetype items)
        : m_reporter(reporter)
        , m_unit(items > 0 ? kFullProgress / int(items) : kFullProgress)
    {
    }

    void acknowledged()
    {
        ++m_acknowledged;
        show(m_unit * m_acknowledged);
    }
    // With unit 33 and one frame acknowledged, a failed second try of the next frame shows 0 + 6 x
    // 2 = 12; before any acknowledgement the value is negative and is clamped to 0.
    void tryFailed(int attempt) { show(m_unit * (m_acknowledged - 1) + (m_unit / kTriesPerFrame) * attempt); }
    void full() { show(kFullProgress); }

private:
    void show(int percent) { m_reporter.progress(std::clamp(percent, 0, kFullProgress)); }

    LinkReporter &m_reporter;
    int m_unit;
    int m_acknowledged = 0;
};

struct FrameOutcome {
    LinkResult result;
    int tries = 0;
    bool cancelled = false;
};

FrameOutcome sendFrame(SerialLink &link, LinkReporter &reporter, Progress &progress,
                       const ProgramFrame &frame, const CancelCheck &cancelled)
{
    for (int attempt = 1;; ++attempt) {
        LinkResult result = link.WriteCommandBytes(frame.payload);
        if (result.ok())
            result = link.WaitAck(frame.acknowledgement());
        if (result.ok()) {
            progress.acknowledged();
            return {result, attempt, false};
        }
        // The last try, and a result that ends the transfer, return without a tryFailed report, so
        // the reporter hears only of tries that will be repeated.
        if (endsTheTransfer(outcomeOf(result)) || attempt == kTriesPerFrame)
            return {result, attempt, false};
        reporter.tryFailed(attempt, result);
        progress.tryFailed(attempt);
        // Cancelling is checked only between tries after a failure; an acknowledged frame returns
        // before any check.
        if (cancelled())
            return {result, attempt, true};
    }
}

} // namespace

TransferOutcome sendProgramTo(SerialLink &link, LinkReporter &reporter, const QString &serial,
                              const PreparedProgram &program, const CancelCheck &cancelled)
{
    if (LinkResult opened = link.OpenPort(); !opened.ok())
        return {opened, 0, false};
    link.PurgeInput();
    // If the preamble fails, the result is not ok, so the frame loop never runs and no trailer is
    // written, yet progress still goes to 100.
    TransferOutcome outcome{link.WriteCommandBytes(commandPreamble()), 0, false};
    Progress progress(reporter, program.items.size());
    reporter.progress(0);
    const QList<ProgramFrame> frames = programFrames(serial, program);
    for (qsizetype index = 0; outcome.result.ok() && index < frames.size(); ++index) {
        if (cancelled()) {
            outcome.cancelled = true;
            break;
        }
        const ProgramFrame &frame = frames[index];
        // Whatever came late for the item before is not taken for this one's answer.
        if (frame.startsItem && program.program == ProgramKind::Normal)
            link.PurgeInput();
        const FrameOutcome sent = sendFrame(link, reporter, progress, frame, cancelled);
        // tries keeps the highest count over all frames, not the count of the last frame.
        outcome.tries = std::max(outcome.tries, sent.tries);
        outcome.result = sent.result;
        outcome.cancelled = sent.cancelled;
        if (sent.cancelled)
            break;
    }
    // A cancelled send gets neither full progress nor the trailer; a failed one gets 100 but no
    // trailer.
    if (!outcome.cancelled) {
        progress.full();
        if (outcome.result.ok())
            outcome.result = link.WriteCommandBytes(commandTrailer());
    }
    link.ClosePort();
    return outcome;
}
