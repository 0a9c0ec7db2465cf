#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

// The few things the link asks of a serial port. One implementation drives a
// real device through Qt; tests give an in-memory port. The port is opened and
// closed around every operation, so an implementation keeps no handle between
// operations and must accept open() again after any failure.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    // Opens the device for reading and writing, exclusively. False when it
    // cannot be opened; errorString() says why.
    virtual bool open(const QString &deviceName) = 0;
    // 9600 baud, 8 data bits, no parity, one stop bit, software flow control
    // off; everything else as the driver has it.
    virtual bool configure() = 0;
    // Writes one byte and waits until it has left the program. False when the
    // write failed or the device is gone.
    virtual bool writeByte(std::uint8_t byte) = 0;
    // Bytes received and not yet read; nullopt when the device is gone.
    virtual std::optional<int> bytesWaiting() = 0;
    // Blocks until at least `count` received bytes are waiting or `limit` has
    // passed, whichever comes first, and returns the number waiting then;
    // nullopt when the device is gone. Waits wake on the bytes' arrival, so no
    // line time is lost between a byte and its reader.
    virtual std::optional<int> waitForBytes(int count, std::chrono::milliseconds limit) = 0;
    // Reads up to `count` received bytes; nullopt when the device is gone.
    virtual std::optional<QByteArray> read(int count) = 0;
    // Discards everything received and not yet read.
    virtual void purgeInput() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorString() const = 0;
    // After an open() that failed: the device is there but this user is not
    // allowed to use it (on Linux: not a member of its group, dialout).
    virtual bool accessDenied() const { return false; }
};
