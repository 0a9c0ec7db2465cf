#pragma once

#include "app/settings/result.h"

#include <QString>

// How one operation on the serial line ended. Errors are values: the link
// never throws and never shows anything; callers decide what the user sees.
enum class LinkOutcome {
    Done,              // acknowledged, accepted, or (for writes without answer) written
    PortUnavailable,   // the device could not be opened or configured
    WriteFailed,       // a byte could not be written
    PortLost,          // the device went away while the operation ran
    NoAnswer,          // nothing (or nothing usable) arrived within the time limit
    WrongAnswer,       // the answer was not the one expected
    StrayBytes,        // more than 11 bytes were waiting for an acknowledgement
    NotAnAnswer,       // a block answer that does not start with 0x7E
    Refused,           // a block answer with a refusing status
    NoVersion,         // the cross reports no version
    UnreadableVersion, // the version bytes are not packed decimal
    NotSendable,       // the values cannot be put into a frame; nothing was written
};

// Why an operation on the serial line failed: callers decide by the outcome
// (try again, report the port, count an answer error).
struct LinkError {
    LinkOutcome outcome = LinkOutcome::NoAnswer; // never Done
    QString detail; // the device and system message, or the bytes received
    // PortUnavailable because this user may not use the device.
    bool accessDenied = false;
};

// Where an operation that did not end as it should went wrong, the one
// sorting of the outcomes that the send's summary and the communication
// window both report from.
enum class LinkFault {
    None,        // Done
    NoPort,      // the port could not be opened: nothing went on the line
    PortBroke,   // the port failed or went away while writing
    CrossAnswer, // the cross did not answer, or not as expected
    NotSendable, // the values fit no frame: nothing was written
};
LinkFault linkFaultOf(LinkOutcome outcome);
// Done, or the error of the operation.
using LinkResult = Result<void, LinkError>;

// A failed operation: `return linkFailure(LinkOutcome::NoAnswer, detail);`.
inline Failure<LinkError> linkFailure(LinkOutcome outcome, QString detail = {}, bool accessDenied = false)
{
    return {LinkError{outcome, std::move(detail), accessDenied}};
}
// Done for Done, else the failure with its detail: for outcomes that come from
// an answer (a block answer's status).
LinkResult linkResultOf(LinkOutcome outcome, const QString &detail);
// The outcome of a result: Done when it is ok.
LinkOutcome outcomeOf(const LinkResult &result);

// One line in English for the command-line tool and for diagnostics.
QString describeLinkResult(const LinkResult &result);

// What a user who may not use the serial port does about it.
QString portAccessAdvice();

// Where an operation tells what it is doing. The worker thread turns these
// calls into signals for the communication window; the command-line tool
// prints them.
class LinkReporter
{
public:
    virtual ~LinkReporter() = default;

    // Progress of the running operation, 0..100.
    virtual void progress(int percent) = 0;
    // A try of a repeated frame failed; another try follows.
    virtual void tryFailed(int attempt, const LinkResult &result) = 0;
    // One command has ended; `step` names it ("clock LD010-0006").
    virtual void stepFinished(const QString &step, const LinkResult &result) = 0;
};
