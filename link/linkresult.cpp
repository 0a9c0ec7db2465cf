/*
 * Turns link outcomes into English text, sorts them into the fault groups the windows report by,
 * and converts between a bare outcome and a LinkResult. describeLinkResult builds its line from
 * outcomeText, adds the detail in parentheses when there is one, and appends portAccessAdvice when
 * the port refused this user. The worker's reporter chooses its signals by linkFaultOf.
 */
#include "link/linkresult.h"

namespace {

QString outcomeText(LinkOutcome outcome)
{
    switch (outcome) {
    case LinkOutcome::Done:
        return QStringLiteral("ok");
    case LinkOutcome::PortUnavailable:
        return QStringLiteral("cannot open the serial port");
    case LinkOutcome::WriteFailed:
        return QStringLiteral("writing to the serial port failed");
    case LinkOutcome::PortLost:
        return QStringLiteral("the serial port went away");
    case LinkOutcome::NoAnswer:
        return QStringLiteral("no answer in time");
    case LinkOutcome::WrongAnswer:
        return QStringLiteral("wrong answer");
    case LinkOutcome::StrayBytes:
        return QStringLiteral("more than 11 unexpected bytes on the line");
    case LinkOutcome::NotAnAnswer:
        return QStringLiteral("the answer does not start with 7E");
    case LinkOutcome::Refused:
        return QStringLiteral("refused by the cross");
    case LinkOutcome::NoVersion:
        return QStringLiteral("the cross reports no version");
    case LinkOutcome::UnreadableVersion:
        return QStringLiteral("the version bytes are not packed decimal");
    case LinkOutcome::NotSendable:
        return QStringLiteral("not sent");
    }
    // Reached only for a value outside the enumerators; it gives empty text.
    return {};
}

} // namespace

LinkFault linkFaultOf(LinkOutcome outcome)
{
    switch (outcome) {
    case LinkOutcome::Done:
        return LinkFault::None;
    case LinkOutcome::PortUnavailable:
        return LinkFault::NoPort;
    case LinkOutcome::WriteFailed:
    case LinkOutcome::PortLost:
        return LinkFault::PortBroke;
    case LinkOutcome::NoAnswer:
    case LinkOutcome::WrongAnswer:
    case LinkOutcome::StrayBytes:
    case LinkOutcome::NotAnAnswer:
    case LinkOutcome::Refused:
    case LinkOutcome::NoVersion:
    case LinkOutcome::UnreadableVersion:
        return LinkFault::CrossAnswer;
    case LinkOutcome::NotSendable:
        return LinkFault::NotSendable;
    }
    // A value outside the enumerators counts as an answer error.
    return LinkFault::CrossAnswer;
}

LinkResult linkResultOf(LinkOutcome outcome, const QString &detail)
{
    // Done must become an ok result, since a LinkError never holds Done.
    if (outcome == LinkOutcome::Done)
        return {};
    return linkFailure(outcome, detail);
}

LinkOutcome outcomeOf(const LinkResult &result)
{
    // error() is read only when the result is not ok.
    return result ? LinkOutcome::Done : result.error().outcome;
}

QString describeLinkResult(const LinkResult &result)
{
    if (result)
        return outcomeText(LinkOutcome::Done);
    const LinkError &error = result.error();
    const QString text = outcomeText(error.outcome);
    // NoAnswer with detail "COM3" reads "no answer in time (COM3)"; an empty detail adds nothing.
    const QString described =
        error.detail.isEmpty() ? text : text + QStringLiteral(" (") + error.detail + QLatin1Char(')');
    // The advice follows ". " only when accessDenied is set.
    return error.accessDenied ? described + QStringLiteral(". ") + portAccessAdvice() : described;
}

QString portAccessAdvice()
{
    return QStringLiteral("Your user may not use the serial port: add it to the dialout group with "
                          "\"sudo adduser $USER dialout\", then log out and log in again.");
}
