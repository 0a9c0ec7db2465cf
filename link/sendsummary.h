#pragma once

#include "link/linkresult.h"
#include "link/sendplan.h"

#include <QList>
#include <QString>

#include <chrono>

// How each step of a send ended, and the summary the user is shown per
// cross. A send is reported as done only when every step was acknowledged.

enum class StepOutcome {
    Acknowledged, // the cross answered right ("Startdisplay": written)
    Failed,       // no right answer, after as many tries as the step makes
    PortError,    // the port could not be opened, or went away while writing
    Cancelled,    // the user stopped the send before or during the step
};

// "ok", "failed", "port-error", "cancelled".
QString stepOutcomeName(StepOutcome outcome);
StepOutcome stepOutcomeOf(const LinkResult &result);

struct StepReport {
    PlannedStep step;
    StepOutcome outcome = StepOutcome::Acknowledged;
    int tries = 0; // frames written for the step; for a program, the tries of the frame that needed most
    std::chrono::milliseconds time{0};
    QString detail; // what went wrong, for the user

    bool operator==(const StepReport &) const = default;
};

struct SendSummary {
    QList<StepReport> steps; // in the order they ran

    bool allAcknowledged() const;
    bool anyCancelled() const;
    // The crosses in the order their first step ran.
    QStringList crosses() const;
};

// Per cross a line with its outcome and total time, then a line per step:
// "acknowledged", "failed after N tries", "port error" or "cancelled", its
// time and what went wrong; "Startdisplay" last.
QString summaryText(const SendSummary &summary);
