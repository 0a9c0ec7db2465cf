#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class IniValues;

// Which serial port the link opens: the stored port number, or the USB
// transmitter found by discovery, or a device given by the user.
//
// Port number n names "COMn" on Windows and /dev/ttyS(n-1) elsewhere; only
// 1..9 name a device, any other number gives an empty name and a failed open.
// A device chosen by its path in the port window (`PortDevice`) stands in for
// the port number while it is set.
// Discovery takes the first USB serial adapter listed (on Linux the ttyUSB and
// ttyACM devices, on Windows the COM ports of USB adapters) and keeps it until
// a later discovery finds another.

enum class PortPlatform {
    Windows,
    Posix,
};

PortPlatform hostPortPlatform();

struct PortCandidate {
    QString portName;       // "COM3", "ttyUSB0"
    QString systemLocation; // "\\.\COM3", "/dev/ttyUSB0"
    QString description;
    QString manufacturer;
    std::optional<quint16> vendorId; // set for USB devices
    std::optional<quint16> productId;
};

// The serial ports the system lists now.
QList<PortCandidate> availablePorts();

bool isTransmitterCandidate(const PortCandidate &port, PortPlatform platform);
std::optional<PortCandidate> chooseTransmitter(const QList<PortCandidate> &ports, PortPlatform platform);

// The port number of a discovered COM name: its last character when the name
// has four characters ("COM3"), else its last two ("COM12"). Names of other
// shapes ("ttyUSB0") give none.
std::optional<int> portNumberOfName(const QString &portName);

// "COMn" / "/dev/ttyS(n-1)" for 1..9, else empty.
QString deviceNameOfNumber(int portNumber, PortPlatform platform);

// Whether the system has this serial device now (a path on POSIX systems, a
// COM name, bare or as \\.\COMn, on Windows). False for an empty name.
bool serialDeviceExists(const QString &device);

class PortSelection
{
public:
    using PortLister = std::function<QList<PortCandidate>()>;

    // Reads the stored port number (`commport`) and device (`PortDevice`) from
    // the settings file, where discovery also writes the number of the port it
    // finds.
    PortSelection(QString settingsPath, PortPlatform platform, PortLister lister = availablePorts);
    // The same from a snapshot of the settings taken for several keys at once.
    PortSelection(QString settingsPath, const IniValues &settings, PortPlatform platform,
                  PortLister lister = availablePorts);

    // A device named by the user: discovery never runs and the stored number
    // is not used.
    static PortSelection fixedDevice(QString deviceName);

    // The manual setting of the port window: only the port number counts.
    void setManual(bool manual) { m_manual = manual; }
    bool isManual() const { return m_manual; }
    int portNumber() const { return m_portNumber; }
    void setPortNumber(int portNumber) { m_portNumber = portNumber; }
    // What the port window stored: a number, and a device path or nothing.
    void setStoredPort(int portNumber, const QString &device)
    {
        m_portNumber = portNumber;
        m_portDevice = device;
    }
    const QString &portDevice() const { return m_portDevice; }
    const std::optional<PortCandidate> &discovered() const { return m_discovered; }

    // Runs discovery unless the setting is manual or the device is fixed. A
    // port found replaces the discovered one and, when its name gives a port
    // number, that number is stored. Returns the port found, if any.
    std::optional<PortCandidate> discover();

    QString deviceName() const;

private:
    PortSelection() = default;

    QString m_settingsPath;
    PortPlatform m_platform = PortPlatform::Posix;
    PortLister m_lister;
    QString m_fixedDevice;
    bool m_manual = false;
    int m_portNumber = 1;
    QString m_portDevice;
    std::optional<PortCandidate> m_discovered;
};
