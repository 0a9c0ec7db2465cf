/*
 * Runs a send's planned steps one after another on a shared port, clock and port choice, turning
 * each link result into a StepReport. run() walks plannedSteps(), asks the cancel check before
 * each step and resets the progress bar per cross. runStep() builds a fresh link, setting commands
 * and counting reporter for that one step and picks the call matching its type. Once a step is
 * cancelled, each later step is reported as cancelled without touching the port.
 */
#include "link/sendsequence.h"

#include "link/clock.h"
#include "link/portdiscovery.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"

// Passes everything on and counts the failed tries of the running step.
class SendSequence::StepReporter final : public LinkReporter
{
public:
    explicit StepReporter(LinkReporter &outer)
        : m_outer(outer)
    {
    }

    void progress(int percent) override { m_outer.progress(percent); }
    // Each failed try is counted before being passed on, so runStep can tell how many tries a
    // schedule step took.
    void tryFailed(int attempt, const LinkResult &result) override
    {
        ++m_failedTries;
        m_outer.tryFailed(attempt, result);
    }
    void stepFinished(const QString &step, const LinkResult &result) override
    {
        m_outer.stepFinished(step, result);
    }

    int failedTries() const { return m_failedTries; }

private:
    LinkReporter &m_outer;
    int m_failedTries = 0;
};

namespace {

QString detailOf(const LinkResult &result)
{
    return result.ok() ? QString() : describeLinkResult(result);
}

// A step sent with one frame per try: the tries are the failed ones and the
// last, none when the port did not open or the values fit no frame.
StepReport reportOf(const PlannedStep &step, const LinkResult &result, int failedTries = 0)
{
    const LinkOutcome outcome = outcomeOf(result);
    const bool nothingWritten =
        outcome == LinkOutcome::PortUnavailable || outcome == LinkOutcome::NotSendable;
    // A written frame adds one for the last try on top of the failed ones: a schedule acknowledged
    // on its third try had two tryFailed calls and reports 3 tries.
    const int tries = nothingWritten ? 0 : failedTries + 1;
    return {step, stepOutcomeOf(result), tries, {}, detailOf(result)};
}

} // namespace

SendSequence::SendSequence(SerialPort &port, LinkClock &clock, PortSelection &ports, LinkReporter &reporter)
    : m_port(port)
    , m_clock(clock)
    , m_ports(ports)
    , m_reporter(reporter)
{
}

SendSummary SendSequence::run(const SendContent &content, SendObserver *observer,
                              const CancelCheck &cancelled)
{
    // Discovery runs once per send, before any step opens the port.
    m_ports.discover();
    SendSummary summary;
    QString previousCross;
    bool stopped = false;
    for (const PlannedStep &step : plannedSteps(content)) {
        // Starts as cancelled with no tries and no time; after a stop every remaining step keeps
        // this report and still reaches the summary and the observer.
        StepReport report{step, StepOutcome::Cancelled, 0, {}, QString()};
        stopped = stopped || cancelled();
        if (!stopped) {
            // Each cross's own steps start from an empty bar.
            const bool ownStep = step.step != SendStep::Sync && step.step != SendStep::StartDisplay;
            // Sync steps are left out, so in a full send the bar first drops to 0 at the first
            // cross's clock step, then again at each next cross's clock step.
            if (ownStep && step.serial != previousCross) {
                m_reporter.progress(0);
                previousCross = step.serial;
            }
            const std::chrono::milliseconds start = m_clock.elapsed();
            report = runStep(content, step, cancelled);
            report.time = m_clock.elapsed() - start;
            stopped = report.outcome == StepOutcome::Cancelled;
        }
        summary.steps.append(report);
        if (observer)
            observer->stepReported(report);
    }
    return summary;
}

StepReport SendSequence::runStep(const SendContent &content, const PlannedStep &step,
                                 const CancelCheck &cancelled)
{
    // A new StepReporter per step restarts the failed-try count at zero.
    StepReporter reporter(m_reporter);
    SerialLink link(m_port, m_clock, m_ports, reporter);
    SettingCommands commands(link, m_ports, m_clock, reporter);
    const QString &serial = step.serial;
    switch (step.step) {
    case SendStep::Sync:
        return reportOf(step, commands.sendSyncGroup(serial, content.syncIdentifier));
    case SendStep::Clock:
        return reportOf(step, commands.sendClock(serial));
    case SendStep::Brightness:
        return reportOf(step, commands.sendBrightness(serial, content.brightness));
    case SendStep::Hours:
    case SendStep::SwitchOff:
    case SendStep::SwitchOn: {
        const LinkResult result = commands.sendSchedule(serial, scheduleCommandOf(step.step, content.program),
                                                        scheduleTextOf(content, step.step));
        // Only schedule steps pass the counted failures; the other steps report one try whenever a
        // frame was written.
        return reportOf(step, result, reporter.failedTries());
    }
    case SendStep::Program: {
        const TransferOutcome sent = sendProgramTo(link, reporter, serial, content.items, cancelled);
        // A cancelled program transfer gets no stepFinished call and no detail.
        if (sent.cancelled)
            return {step, StepOutcome::Cancelled, sent.tries, {}, QString()};
        reporter.stepFinished(QStringLiteral("program ") + serial, sent.result);
        return {step, stepOutcomeOf(sent.result), sent.tries, {}, detailOf(sent.result)};
    }
    case SendStep::StartDisplay: {
        const LinkResult result = link.SendRaw(startDisplayWord());
        reporter.stepFinished(QStringLiteral("startdisplay"), result);
        return reportOf(step, result);
    }
    }
    return {step, StepOutcome::Failed, 0, {}, QString()};
}
