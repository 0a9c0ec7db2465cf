/*
 * Turns the step reports of a send into verdicts and a readable text. stepOutcomeOf sorts link
 * results into four outcomes, and SendSummary answers whole-send questions over its list.
 * summaryText groups the reports under each cross in first-run order, with a heading that sums
 * time and failures, and puts the StartDisplay lines after them.
 */
#include "link/sendsummary.h"

#include <algorithm>

namespace {

QString seconds(std::chrono::milliseconds time)
{
    // One decimal place: 1234 ms prints as "1.2 s".
    return QStringLiteral("%1 s").arg(double(time.count()) / 1000.0, 0, 'f', 1);
}

QString outcomeWords(const StepReport &report)
{
    switch (report.outcome) {
    case StepOutcome::Acknowledged:
        // The display start is a raw write with no answer, so its success reads "written".
        return report.step.step == SendStep::StartDisplay ? QStringLiteral("written")
                                                          : QStringLiteral("acknowledged");
    case StepOutcome::Failed:
        return report.tries == 1 ? QStringLiteral("failed after 1 try")
                                 : QStringLiteral("failed after %1 tries").arg(report.tries);
    case StepOutcome::PortError:
        return QStringLiteral("port error");
    case StepOutcome::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

QString stepLine(const StepReport &report)
{
    // Negative widths left-align the name and the outcome in 12 and 22 characters, and the time is
    // right-aligned in 8, so the columns line up from step to step.
    QString line = QStringLiteral("  %1 %2 %3")
                       .arg(sendStepName(report.step.step), -12)
                       .arg(outcomeWords(report), -22)
                       .arg(seconds(report.time), 8);
    if (!report.detail.isEmpty())
        line += QStringLiteral("  ") + report.detail;
    return line;
}

QString crossHeading(const QString &serial, const QList<StepReport> &reports)
{
    std::chrono::milliseconds total{0};
    int failed = 0;
    bool cancelled = false;
    for (const StepReport &report : reports) {
        total += report.time;
        cancelled = cancelled || report.outcome == StepOutcome::Cancelled;
        // Port errors count as failures in the heading. Example: one failed and two cancelled
        // steps give "1 step failed, cancelled"; cancelled steps alone give "cancelled".
        failed += report.outcome == StepOutcome::Failed || report.outcome == StepOutcome::PortError;
    }
    QString verdict = failed == 0   ? QStringLiteral("every step acknowledged")
                      : failed == 1 ? QStringLiteral("1 step failed")
                                    : QStringLiteral("%1 steps failed").arg(failed);
    if (cancelled)
        verdict = failed == 0 ? QStringLiteral("cancelled") : verdict + QStringLiteral(", cancelled");
    return QStringLiteral("%1: %2 (%3)").arg(serial, verdict, seconds(total));
}

} // namespace

QString stepOutcomeName(StepOutcome outcome)
{
    switch (outcome) {
    case StepOutcome::Acknowledged:
        return QStringLiteral("ok");
    case StepOutcome::Failed:
        return QStringLiteral("failed");
    case StepOutcome::PortError:
        return QStringLiteral("port-error");
    case StepOutcome::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

StepOutcome stepOutcomeOf(const LinkResult &result)
{
    // Both port faults become PortError; the two other fault classes become Failed.
    switch (linkFaultOf(outcomeOf(result))) {
    case LinkFault::None:
        return StepOutcome::Acknowledged;
    case LinkFault::NoPort:
    case LinkFault::PortBroke:
        return StepOutcome::PortError;
    case LinkFault::CrossAnswer:
    case LinkFault::NotSendable:
        return StepOutcome::Failed;
    }
    return StepOutcome::Failed;
}

bool SendSummary::allAcknowledged() const
{
    return std::all_of(steps.begin(), steps.end(),
                       [](const StepReport &report) { return report.outcome == StepOutcome::Acknowledged; });
}

bool SendSummary::anyCancelled() const
{
    return std::any_of(steps.begin(), steps.end(),
                       [](const StepReport &report) { return report.outcome == StepOutcome::Cancelled; });
}

QStringList SendSummary::crosses() const
{
    QStringList serials;
    for (const StepReport &report : steps) {
        // Empty serials belong to StartDisplay and are left out; a cross already listed is not
        // added again, so the first step of each cross fixes its place.
        if (!report.step.serial.isEmpty() && !serials.contains(report.step.serial))
            serials.append(report.step.serial);
    }
    return serials;
}

QString summaryText(const SendSummary &summary)
{
    QStringList lines;
    for (const QString &serial : summary.crosses()) {
        QList<StepReport> reports;
        for (const StepReport &report : summary.steps) {
            // Sync steps carry their cross's serial, so in a full send they land in that cross's
            // group ahead of its own steps.
            if (report.step.serial == serial)
                reports.append(report);
        }
        lines.append(crossHeading(serial, reports));
        for (const StepReport &report : reports)
            lines.append(stepLine(report));
    }
    // Display starts have no cross, so they follow every cross group.
    for (const StepReport &report : summary.steps) {
        if (report.step.step == SendStep::StartDisplay)
            lines.append(
                QStringLiteral("Startdisplay: %1 (%2)%3")
                    .arg(outcomeWords(report), seconds(report.time),
                         report.detail.isEmpty() ? QString() : QStringLiteral("  ") + report.detail));
    }
    return lines.join(QLatin1Char('\n'));
}
