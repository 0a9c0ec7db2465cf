/*
 * Carries out each serial-line operation as one open, write, wait and close cycle on the shared
 * port, clock and port choice. OpenPort pauses and opens the chosen device, and writeBytes puts
 * bytes out one at a time with optional gaps. WaitAck, ReadBackConfiguration and exchange wait on
 * the port for a set number of bytes within a limit measured by the clock. Every sender purges
 * input after opening and closes the port on each path after a successful open; progress and
 * failed tries go to the reporter, and outcomes are returned.
 */
#include "link/seriallink.h"

#include "link/clock.h"
#include "link/portdiscovery.h"
#include "link/serialport.h"

using std::chrono::milliseconds;
using namespace std::chrono_literals;

namespace {

constexpr int kFullProgress = 100;
// Schedule progress: try 1 shows 20 and try 5 shows 100.
constexpr int kProgressPerTry = 20;

LinkOutcome outcomeOf(BlockAnswerKind kind)
{
    switch (kind) {
    case BlockAnswerKind::NotAnAnswer:
        return LinkOutcome::NotAnAnswer;
    case BlockAnswerKind::Accepted:
        return LinkOutcome::Done;
    case BlockAnswerKind::Refused:
        return LinkOutcome::Refused;
    case BlockAnswerKind::NoVersion:
        return LinkOutcome::NoVersion;
    case BlockAnswerKind::UnreadableVersion:
        return LinkOutcome::UnreadableVersion;
    }
    return LinkOutcome::NotAnAnswer;
}

} // namespace

bool endsTheTransfer(LinkOutcome outcome)
{
    return outcome == LinkOutcome::WriteFailed || outcome == LinkOutcome::PortLost ||
           outcome == LinkOutcome::StrayBytes;
}

SerialLink::SerialLink(SerialPort &port, LinkClock &clock, PortSelection &ports, LinkReporter &reporter)
    : m_port(port)
    , m_clock(clock)
    , m_ports(ports)
    , m_reporter(reporter)
{
}

LinkResult SerialLink::OpenPort()
{
    // The pause comes before the open on every operation, including those whose open then fails.
    m_clock.pause(linktiming::OperationPause);
    const QString device = m_ports.deviceName();
    // Recorded here so time-out texts name the device this operation waited on.
    m_device = device;
    if (!m_port.open(device)) {
        return linkFailure(LinkOutcome::PortUnavailable, device + QStringLiteral(": ") + m_port.errorString(),
                           m_port.accessDenied());
    }
    // A port that opened but cannot be configured is closed again before the failure returns.
    if (!m_port.configure()) {
        const QString reason = m_port.errorString();
        m_port.close();
        return linkFailure(LinkOutcome::PortUnavailable, device + QStringLiteral(": ") + reason);
    }
    return {};
}

void SerialLink::PurgeInput()
{
    m_port.purgeInput();
}

void SerialLink::ClosePort()
{
    m_port.close();
}

LinkResult SerialLink::writeBytes(QByteArrayView bytes, Gap gap)
{
    for (const char ch : bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        // Each marker byte waits its gap before it is written, so a frame with two markers waits
        // twice.
        if (gap == Gap::BeforeF0 && byte == framing::GapMarker)
            m_clock.pause(linktiming::GapBeforeF0);
        // The first failed byte ends the write; the bytes before it have already been written.
        if (!m_port.writeByte(byte))
            return linkFailure(LinkOutcome::WriteFailed, m_port.errorString());
    }
    return {};
}

LinkResult SerialLink::WriteCommandBytes(QByteArrayView bytes)
{
    return writeBytes(bytes, Gap::BeforeF0);
}

LinkResult SerialLink::WritePlainBytes(QByteArrayView bytes)
{
    return writeBytes(bytes, Gap::None);
}

LinkResult SerialLink::portLost()
{
    LinkResult result = linkFailure(LinkOutcome::PortLost, m_port.errorString());
    m_port.close();
    return result;
}

milliseconds SerialLink::timeLeft(milliseconds start, milliseconds limit) const
{
    // Falls to zero or below once the limit has passed, which ends the waiting loops.
    return limit - (m_clock.elapsed() - start);
}

LinkResult SerialLink::nothingWithin(milliseconds limit) const
{
    return linkFailure(LinkOutcome::NoAnswer,
                       QStringLiteral("nothing from %1 within %2 ms").arg(m_device).arg(limit.count()));
}

// The wait blocks this thread until the byte arrives or the time is over; it
// wakes on the byte, so the line is never idle for the waiting.
LinkResult SerialLink::WaitAck(std::uint8_t expected)
{
    const milliseconds start = m_clock.elapsed();
    for (milliseconds left; (left = timeLeft(start, linktiming::AcknowledgementLimit)) > 0ms;) {
        // A wait that ends with no byte returns 0 and the loop measures the time left again; an
        // empty optional means the port is gone.
        const std::optional<int> waiting = m_port.waitForBytes(1, left);
        if (!waiting)
            return portLost();
        // More than StrayByteLimit bytes at once fail the wait: for example, 12 waiting bytes
        // purge and close the port.
        if (*waiting > linktiming::StrayByteLimit) {
            m_port.purgeInput();
            m_port.close();
            return linkFailure(LinkOutcome::StrayBytes, QStringLiteral("%1 bytes waiting").arg(*waiting));
        }
        if (*waiting > 0) {
            // All waiting bytes are read, but only the first is judged; the rest are dropped with
            // the read.
            const std::optional<QByteArray> bytes = m_port.read(*waiting);
            if (!bytes || bytes->isEmpty())
                return portLost();
            if (static_cast<std::uint8_t>(bytes->at(0)) == expected)
                return {};
            return linkFailure(LinkOutcome::WrongAnswer,
                               QStringLiteral("expected %1, received %2")
                                   .arg(hexText(QByteArray(1, char(expected))), hexText(*bytes)));
        }
    }
    return nothingWithin(linktiming::AcknowledgementLimit);
}

LinkResult SerialLink::sendCommandFrame(QByteArrayView payload, std::uint8_t acknowledgement)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return opened;
    // Purging before the write keeps leftovers of earlier operations from being taken as this
    // frame's answer.
    m_port.purgeInput();
    if (LinkResult written = WriteCommandBytes(wrapCommand(payload)); !written.ok()) {
        ClosePort();
        return written;
    }
    // The bar goes full once the frame is written, before the answer is known.
    m_reporter.progress(kFullProgress);
    const LinkResult answer = WaitAck(acknowledgement);
    ClosePort();
    return answer;
}

LinkResult SerialLink::SendCommand(QByteArrayView payload)
{
    return sendCommandFrame(payload, framing::Acknowledged);
}

LinkResult SerialLink::SendCommandEcho(QByteArrayView payload)
{
    return sendCommandFrame(payload, expectedAcknowledgement(payload));
}

LinkResult SerialLink::SendRaw(QByteArrayView bytes)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return opened;
    m_port.purgeInput();
    // Nothing is read back, so success means only that every byte was written.
    const LinkResult written = WriteCommandBytes(bytes);
    ClosePort();
    return written;
}

LinkResult SerialLink::WriteConfiguration(QByteArrayView frame)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return opened;
    m_port.purgeInput();
    const LinkResult written = WritePlainBytes(frame);
    ClosePort();
    return written;
}

LinkResult SerialLink::ReadBackConfiguration(QByteArrayView frame, QByteArrayView expected)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return opened;
    m_port.purgeInput();
    if (LinkResult written = WritePlainBytes(frame); !written.ok()) {
        ClosePort();
        return written;
    }
    const milliseconds start = m_clock.elapsed();
    // Starts as a time-out, so silence reports nothing within the limit, while a wrong answer
    // followed by silence reports that last wrong answer.
    LinkResult result = nothingWithin(linktiming::BlockAnswerLimit);
    for (milliseconds left; (left = timeLeft(start, linktiming::BlockAnswerLimit)) > 0ms;) {
        const std::optional<int> waiting = m_port.waitForBytes(int(expected.size()), left);
        if (!waiting)
            return portLost();
        if (*waiting >= expected.size()) {
            // Exactly the expected length is read, so each comparison takes one answer-sized piece
            // and any extra bytes wait for the next round.
            const std::optional<QByteArray> answer = m_port.read(int(expected.size()));
            if (!answer)
                return portLost();
            if (*answer == expected) {
                ClosePort();
                return {};
            }
            // Unequal answers are dropped; the cross may still answer right.
            result = linkFailure(
                LinkOutcome::WrongAnswer,
                QStringLiteral("expected %1, last received %2").arg(hexText(expected), hexText(*answer)));
        }
    }
    ClosePort();
    return result;
}

BlockExchange SerialLink::exchange(QByteArrayView frame, BlockCommand command, milliseconds limit,
                                   NonAnswers nonAnswers)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return {opened, {}};
    m_port.purgeInput();
    if (LinkResult written = WritePlainBytes(frame); !written.ok()) {
        ClosePort();
        return {written, {}};
    }
    // The answer's length depends only on the command; the wait asks for that many bytes and reads
    // no more.
    const int length = blockAnswerLength(command);
    const milliseconds start = m_clock.elapsed();
    for (milliseconds left; (left = timeLeft(start, limit)) > 0ms;) {
        const std::optional<int> waiting = m_port.waitForBytes(length, left);
        if (!waiting)
            return {portLost(), {}};
        if (*waiting >= length) {
            const std::optional<QByteArray> bytes = m_port.read(length);
            if (!bytes)
                return {portLost(), {}};
            const BlockAnswer answer = recogniseBlockAnswer(command, *bytes);
            // Only the version query skips non-answers and keeps waiting; under Fail a non-answer
            // ends the exchange like any other answer.
            if (answer.kind == BlockAnswerKind::NotAnAnswer && nonAnswers == NonAnswers::Skip)
                continue;
            ClosePort();
            const LinkOutcome outcome = outcomeOf(answer.kind);
            return {linkResultOf(outcome, hexText(*bytes)), answer.version};
        }
    }
    ClosePort();
    return {nothingWithin(limit), {}};
}

BlockExchange SerialLink::ExchangeBlock(QByteArrayView frame, BlockCommand command)
{
    return exchange(frame, command, linktiming::BlockAnswerLimit, NonAnswers::Fail);
}

BlockExchange SerialLink::QueryVersion(QByteArrayView frame)
{
    m_ports.discover();
    return exchange(frame, BlockCommand::VersionQuery, linktiming::VersionQueryLimit, NonAnswers::Skip);
}

LinkResult SerialLink::SendSchedule(QByteArrayView payload, std::uint8_t acknowledgement)
{
    if (LinkResult opened = OpenPort(); !opened.ok())
        return opened;
    m_port.purgeInput();
    // The preamble is written once; if it fails, the loop never runs and that write failure is
    // returned.
    LinkResult result = WriteCommandBytes(commandPreamble());
    for (int attempt = 1; result.ok() && attempt <= linktiming::ScheduleTries; ++attempt) {
        m_reporter.progress(kProgressPerTry * attempt);
        // Each try repeats the payload with its trailer, so a retry writes the whole frame again.
        result = WriteCommandBytes(payload.toByteArray() + commandTrailer());
        if (result.ok())
            result = WaitAck(acknowledgement);
        if (result.ok()) {
            m_reporter.progress(kFullProgress);
            // A failure writing this closing trailer is what the method returns, even though the
            // cross acknowledged.
            result = WriteCommandBytes(commandTrailer());
            break;
        }
        // The last try's failure goes to no tryFailed call; it becomes the result. Example: wrong
        // answers on tries 1 and 2 and an acknowledgement on try 3 show progress 20, 40, 60, 100
        // and call tryFailed(1) and tryFailed(2).
        if (endsTheTransfer(outcomeOf(result)) || attempt == linktiming::ScheduleTries)
            break;
        m_reporter.tryFailed(attempt, result);
        // Without this reset the loop condition would stop after the first failure.
        result = {}; // the next try starts afresh
    }
    ClosePort();
    return result;
}
