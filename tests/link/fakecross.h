#pragma once

#include "tests/link/fakeserial.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Crosses at the far end of a FakePort, for the upgrade: they read block
// frames (and the configuration write and read-back) off the line, keep what
// they were sent with the time it arrived, and answer as a cross does.
class FakeCrosses
{
public:
    FakeCrosses(FakePort &port, FakeClock &clock, milliseconds answerDelay = 50ms);

    // Script.
    std::map<QString, QByteArray> versions; // four version bytes per serial; none: no answer
    std::set<int> refusedBlocks;            // block frames refused, counted from 1
    bool wrongReadBack = false;             // answer the read-back with other bytes

    struct Frame {
        milliseconds at;
        QString serial;
        std::uint8_t command = 0; // block command, or 0xA8 / 0xA9
        QByteArray data;          // after the command, before the CRC or trailer
        QByteArray wire;          // the frame as written
        bool refused = false;
    };
    std::vector<Frame> frames;

    std::vector<Frame> framesOf(const QString &serial) const;
    // The data of every accepted block of a command to a serial, in order.
    std::vector<QByteArray> acceptedData(const QString &serial, std::uint8_t command) const;

private:
    QByteArray take(const QByteArray &written);
    QByteArray blockAnswer(const Frame &frame, const QByteArray &statusBytes) const;
    std::optional<QByteArray> configurationFrame(const QByteArray &pending);

    FakeClock &m_clock;
    qsizetype m_consumed = 0;
    int m_blockOrdinal = 0;
    std::map<QString, QByteArray> m_configuration;
};
