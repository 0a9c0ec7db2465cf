#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <utility>

// The misbehaviour of a radio link, to be played on purpose. Counts are of
// the frames that call for an answer (every frame but the configuration
// write, the raw words, defective frames and other crosses' frames), in the
// order they arrive.
struct FaultSettings {
    int dropAcks = 0;        // the first N answers are lost
    int wrongAcks = 0;       // the next N answers arrive corrupted
    int ackDelayMs = 0;      // every answer leaves this late
    int strayBytes = 0;      // N bytes of line noise before the first answer that is sent
    int garbageAfterAck = 0; // N bytes of line noise after every answer that is sent
    // After N answered frames the adapter is pulled out when the next one has
    // reached the cross: that frame is kept, its answer is lost with the adapter.
    std::optional<int> unplugAfter;
    // The answers to frames first..last (counted from 1 over the session) are lost.
    std::optional<std::pair<int, int>> dropAckFrames;
};

// Line noise: one byte value repeated. It is sent as it is generated, never
// held as a whole, so a million bytes of it cost no memory.
struct Noise {
    char byte = 0;
    int count = 0;
};

// What goes on the line in answer to one frame: noise, the answer, noise.
struct Delivery {
    Noise before;
    QByteArray bytes; // the answer as sent (corrupted by a fault); nothing when none is sent
    Noise after;
    int delayMs = 0;
    bool unplug = false; // pull the adapter out instead of answering
    QStringList faults;  // the faults applied, for the log

    bool sendsNothing() const { return before.count == 0 && bytes.isEmpty() && after.count == 0; }
    // Everything in line order; for tests and small answers only.
    QByteArray lineBytes() const;
};

class FaultPlan
{
public:
    explicit FaultPlan(FaultSettings settings);

    Delivery deliver(const std::optional<QByteArray> &answer);

    // A corrupted answer: every byte inverted, so it never equals the right one.
    static QByteArray corrupted(const QByteArray &answer);
    // Line noise that cannot be mistaken for the first byte of `answer`.
    static Noise noiseBefore(const QByteArray &answer, int count);

private:
    FaultSettings m_settings;
    qint64 m_answered = 0;
    bool m_strayBytesSent = false;
    bool m_unplugged = false;
};
