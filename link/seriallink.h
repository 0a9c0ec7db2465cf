#pragma once

#include "link/framecodec.h"
#include "link/linkresult.h"

#include <QByteArrayView>

#include <chrono>
#include <cstdint>

class LinkClock;
class PortSelection;
class SerialPort;

// The protocol's pauses and time limits, observed exactly.
namespace linktiming {
using std::chrono::milliseconds;
constexpr milliseconds OperationPause{200}; // before every operation opens the port
constexpr milliseconds GapBeforeF0{5};      // before each 0xF0 of command frames and raw writes
constexpr milliseconds AcknowledgementLimit{5000};
constexpr milliseconds BlockAnswerLimit{8000}; // block answers and the configuration read-back
constexpr milliseconds VersionQueryLimit{5000};
constexpr milliseconds ConfigurationSettle{100}; // between configuration write and read-back
constexpr int StrayByteLimit = 11; // more waiting bytes than this fail an acknowledgement at once
constexpr int ScheduleTries = 5;
} // namespace linktiming

// After these outcomes the port is closed or unusable: trying the frame again
// is pointless (a write failed, the device went away, stray bytes).
bool endsTheTransfer(LinkOutcome outcome);

// The result of a block exchange, with the version value of a version query.
struct BlockExchange {
    LinkResult result;
    VersionValue version; // value 0 unless a version was read
};

// Every operation on the serial line. Each sender is complete: pause 200 ms,
// open, write, wait for the answer, close; no handle survives between
// operations, so a device that went away is simply opened again next time.
//
// One reader: WaitAck is the only code that reads an acknowledgement, and it
// ends as soon as the byte has been read. Every wait for an answer blocks on
// the port until the bytes arrive or the time limit passes (no polling), so
// a transfer of many acknowledged frames loses no line time between them.
//
// The link shows nothing itself; outcomes are returned, progress goes to the
// reporter. It runs on one thread (the link's worker thread or the
// command-line tool) and blocks that thread while it waits.
class SerialLink
{
public:
    SerialLink(SerialPort &port, LinkClock &clock, PortSelection &ports, LinkReporter &reporter);

    // A command frame answered by 0xAA.
    LinkResult SendCommand(QByteArrayView payload);
    // A command frame answered by the byte expectedAcknowledgement() computes.
    LinkResult SendCommandEcho(QByteArrayView payload);
    // Bytes as they stand: no preamble, no trailer, no answer.
    LinkResult SendRaw(QByteArrayView bytes);
    // The 0xA8 frame; no answer is awaited.
    LinkResult WriteConfiguration(QByteArrayView frame);
    // The 0xA9 frame, answered by the four configuration bytes within 8000 ms.
    LinkResult ReadBackConfiguration(QByteArrayView frame, QByteArrayView expected);
    // One block frame and its answer within 8000 ms.
    BlockExchange ExchangeBlock(QByteArrayView frame, BlockCommand command);
    // The upgrade's version query: discovery first, 5000 ms, and answers that
    // do not start with 0x7E are dropped while the wait goes on.
    BlockExchange QueryVersion(QByteArrayView frame);
    // A schedule command (opening hours, switch-off, switch-on): preamble once,
    // then up to five tries of payload and trailer, each acknowledged by
    // `acknowledgement`; progress 20 x try; the trailer once more on success.
    LinkResult SendSchedule(QByteArrayView payload, std::uint8_t acknowledgement);

    // The pieces the transfers build on, for frames that share one open port.
    LinkResult OpenPort();
    void PurgeInput();                                  // discards what the port has received
    LinkResult WriteCommandBytes(QByteArrayView bytes); // with the 0xF0 gaps
    LinkResult WritePlainBytes(QByteArrayView bytes);   // block and configuration frames
    // Waits up to 5000 ms for the acknowledgement of any frame written on the
    // open port: accepted when the first byte read is `expected`; more than
    // 11 bytes waiting fail at once and close the port.
    LinkResult WaitAck(std::uint8_t expected);
    void ClosePort();

private:
    // Whether a command frame's F0 waits its gap on the line.
    enum class Gap { BeforeF0, None };
    // What a block exchange does with bytes that are no block answer.
    enum class NonAnswers { Fail, Skip };

    LinkResult sendCommandFrame(QByteArrayView payload, std::uint8_t acknowledgement);
    BlockExchange exchange(QByteArrayView frame, BlockCommand command, std::chrono::milliseconds limit,
                           NonAnswers nonAnswers);
    LinkResult writeBytes(QByteArrayView bytes, Gap gap);
    LinkResult portLost();
    std::chrono::milliseconds timeLeft(std::chrono::milliseconds start,
                                       std::chrono::milliseconds limit) const;
    // A time-out, naming the device waited on.
    LinkResult nothingWithin(std::chrono::milliseconds limit) const;

    SerialPort &m_port;
    LinkClock &m_clock;
    PortSelection &m_ports;
    LinkReporter &m_reporter;
    QString m_device; // the device of the last opening
};
