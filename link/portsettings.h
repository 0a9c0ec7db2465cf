#pragma once

#include "app/settings/inivalues.h"
#include "app/settings/result.h"
#include "link/portdiscovery.h"

#include <QList>
#include <QString>

#include <optional>

// What the port window keeps in vividivu.ini, section `system`, and the port
// choices it offers. Plain computation and settings access, no window.

namespace portkeys {
inline QString outline()
{
    return QStringLiteral("Outline");
}
inline QString regulateTem()
{
    return QStringLiteral("regulateTem");
}
inline QString hardStyle()
{
    return QStringLiteral("HardStyle");
}
inline QString hardSN()
{
    return QStringLiteral("HardSN");
}
inline QString customAngle()
{
    return QStringLiteral("CustomAngle");
}
inline QString customAngleEnable()
{
    return QStringLiteral("CustomAngleEnable");
}
// The code that unlocks the rotation controls; the installer may change it.
inline QString rotationCode()
{
    return QStringLiteral("RotationCode");
}
inline QString defaultHardSN()
{
    return QStringLiteral("FFFF-FFFF");
}
inline QString defaultRotationCode()
{
    return QStringLiteral("QUENTBAL");
}
} // namespace portkeys

// One entry of the port group: a port number ("Com1".."Com6") or a serial
// device found by its name ("/dev/ttyUSB0").
struct PortChoice {
    int number = 1; // the port number stored as `commport`
    QString device; // empty for a numbered port

    QString caption() const; // "Com3", or the device path
    // The device it opens: its path, or the one of its number ("/dev/ttyS2",
    // "COM3"); empty for a number that names none.
    QString deviceName(PortPlatform platform) const;
    bool operator==(const PortChoice &) const = default;
};

constexpr int NumberedPortChoices = 6; // "Com1".."Com6"

// The devices the port group offers besides Com1..Com6: every serial device
// the system lists that Com1..Com6 do not open already (USB adapters,
// Bluetooth serial ports, ttyS6, COM7...), then the stored device when it is
// not among them (unplugged now, but still the user's choice).
QList<PortChoice> devicePortChoices(const QList<PortCandidate> &found, PortPlatform platform,
                                    const QString &storedDevice, int storedNumber);

// The index of the choice that opens `device`, or nothing.
std::optional<qsizetype> choiceOpening(const QList<PortChoice> &choices, const QString &device,
                                       PortPlatform platform);

// The device the link opens: a device named for this run (the command line's),
// else the transmitter discovery finds, else the stored choice's device.
QString portDeviceInUse(const QString &runDevice, const std::optional<PortCandidate> &transmitter,
                        const PortChoice &stored, PortPlatform platform);

struct PortWindowSettings {
    int commport = 1;
    QString portDevice;
    int outline = 0;
    int hardStyle = 0;
    QString hardSN;
    int customAngle = 0;
    bool customAngleEnable = false;

    // The stored port as a choice: the device when one is stored.
    PortChoice port() const { return {commport, portDevice}; }
};

PortWindowSettings readPortWindowSettings(const IniValues &settings);

// The unlock code in force: `RotationCode`, or the default when the key is
// missing or empty, so that an empty field never unlocks.
QString rotationUnlockCode(const IniValues &settings);
bool unlocksRotation(const QString &typed, const IniValues &settings);

// The keys one action of the port window writes; unset fields are left alone.
struct PortWindowWrite {
    std::optional<PortChoice> port; // `commport`, and `PortDevice` set or cleared
    std::optional<int> outline;
    std::optional<int> temperature; // `regulateTem`
    std::optional<int> hardStyle;
    std::optional<QString> hardSN;
    std::optional<int> customAngle;
};

// Clears the read-only attribute of the settings file first and writes only
// when that worked; all keys reach the file together. An error when nothing
// could be written.
Result<void> writePortWindowSettings(const QString &settingsPath, const PortWindowWrite &values);
