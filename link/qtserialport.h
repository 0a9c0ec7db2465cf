#pragma once

#include "link/serialport.h"

#include <memory>

class QSerialPort;

// SerialPort on a real device through QSerialPort, used synchronously: it
// needs no event loop, so it works on the link's worker thread and in the
// command-line tool alike. The QSerialPort is created at open() on the calling
// thread and destroyed at close(), so no handle outlives an operation.
class QtSerialPort final : public SerialPort
{
public:
    QtSerialPort();
    ~QtSerialPort() override;

    bool open(const QString &deviceName) override;
    bool configure() override;
    bool writeByte(std::uint8_t byte) override;
    std::optional<int> bytesWaiting() override;
    std::optional<int> waitForBytes(int count, std::chrono::milliseconds limit) override;
    std::optional<QByteArray> read(int count) override;
    void purgeInput() override;
    void close() override;
    bool isOpen() const override;
    QString errorString() const override { return m_error; }
    bool accessDenied() const override { return m_accessDenied; }

private:
    bool deviceGone();
    void fail(const QString &what);

    std::unique_ptr<QSerialPort> m_port;
    QString m_error;
    bool m_accessDenied = false;
};
