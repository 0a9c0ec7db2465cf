/*
 * Backs the port window. It builds the device choices offered beside the numbered ports, finds
 * which choice opens a given device, and works out the device in use. It also reads the window's
 * keys from the settings file and writes them back. A PortChoice with an empty device is a
 * numbered port; otherwise it names a device, which devicePortChoices adds only when no numbered
 * port already opens it. Writes go through one IniFile::Edit, so only the fields set in
 * PortWindowWrite change before the commit.
 */
#include "link/portsettings.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <algorithm>

namespace sys = vividivu::system;

QString PortChoice::caption() const
{
    // A choice without a device is labelled by its number, e.g. "Com3"; a device choice is
    // labelled by its path or name.
    return device.isEmpty() ? QStringLiteral("Com%1").arg(number) : device;
}

QString PortChoice::deviceName(PortPlatform platform) const
{
    return device.isEmpty() ? deviceNameOfNumber(number, platform) : device;
}

namespace {

// The device as a choice stores it: its path on POSIX systems, its COM name
// on Windows (a bare name opens there, "\\.\COM12" is only the system's
// spelling of it).
QString storedDeviceOf(const PortCandidate &port, PortPlatform platform)
{
    switch (platform) {
    case PortPlatform::Windows:
        return port.portName;
    case PortPlatform::Posix:
        return port.systemLocation;
    }
    return port.systemLocation;
}

bool opensNumberedPort(const QString &device, PortPlatform platform)
{
    // Compares against every numbered device name from 1 to NumberedPortChoices, without case on
    // Windows only, so "com3" matches COM3 there while /dev/ttyS0 must match exactly.
    for (int number = 1; number <= NumberedPortChoices; ++number) {
        if (device.compare(deviceNameOfNumber(number, platform),
                           platform == PortPlatform::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QList<PortChoice> devicePortChoices(const QList<PortCandidate> &found, PortPlatform platform,
                                    const QString &storedDevice, int storedNumber)
{
    QList<PortChoice> choices;
    // A device is added once, only when it is non-empty and no numbered port opens it; every added
    // choice carries storedNumber as its number.
    const auto offer = [&](const QString &device) {
        const bool listed = std::any_of(choices.begin(), choices.end(),
                                        [&](const PortChoice &choice) { return choice.device == device; });
        if (!device.isEmpty() && !listed && !opensNumberedPort(device, platform))
            choices.append({storedNumber, device});
    };
    for (const PortCandidate &port : found)
        offer(storedDeviceOf(port, platform));
    // The stored device is offered after the ports found, so it stays selectable when its adapter
    // is absent; if it was found, it is already listed and skipped.
    offer(storedDevice);
    return choices;
}

std::optional<qsizetype> choiceOpening(const QList<PortChoice> &choices, const QString &device,
                                       PortPlatform platform)
{
    // An empty device matches nothing, even though a numbered choice outside 1..9 would also give
    // an empty name.
    if (device.isEmpty())
        return std::nullopt;
    for (qsizetype index = 0; index < choices.size(); ++index) {
        // Compares with the name each choice would open, so a numbered choice matches "COM3" and a
        // device choice matches its own path; the first match wins.
        if (choices[index].deviceName(platform) == device)
            return index;
    }
    return std::nullopt;
}

QString portDeviceInUse(const QString &runDevice, const std::optional<PortCandidate> &transmitter,
                        const PortChoice &stored, PortPlatform platform)
{
    // A device given for this run comes first, then the discovered transmitter in the form choices
    // store it, then the stored choice.
    if (!runDevice.isEmpty())
        return runDevice;
    if (transmitter)
        return storedDeviceOf(*transmitter, platform);
    return stored.deviceName(platform);
}

PortWindowSettings readPortWindowSettings(const IniValues &settings)
{
    const QString section = sys::section();
    PortWindowSettings values;
    values.commport = settings.readInteger(section, sys::commport(), sys::DefaultCommport);
    values.portDevice = settings.readString(section, sys::portDevice(), QString()).trimmed();
    // Missing keys fall back to 0, false or the given defaults; the port device is trimmed, as
    // PortSelection also does.
    values.outline = settings.readInteger(section, portkeys::outline(), 0);
    values.hardStyle = settings.readInteger(section, portkeys::hardStyle(), 0);
    values.hardSN = settings.readString(section, portkeys::hardSN(), portkeys::defaultHardSN());
    values.customAngle = settings.readInteger(section, portkeys::customAngle(), 0);
    values.customAngleEnable = settings.readBool(section, portkeys::customAngleEnable(), false);
    return values;
}

QString rotationUnlockCode(const IniValues &settings)
{
    const QString code = settings.readString(sys::section(), portkeys::rotationCode(), QString());
    // An empty stored code falls back to the default, so the default unlocks rotation unless a
    // non-empty code is stored.
    return code.isEmpty() ? portkeys::defaultRotationCode() : code;
}

bool unlocksRotation(const QString &typed, const IniValues &settings)
{
    // Exact, case-sensitive match against the code in effect.
    return typed == rotationUnlockCode(settings);
}

Result<void> writePortWindowSettings(const QString &settingsPath, const PortWindowWrite &values)
{
    const IniFile file(settingsPath);
    // Refuses before editing anything when the file cannot be made writable.
    if (!file.makeWritable())
        return fail(QStringLiteral("read-only"));
    const QString section = sys::section();
    IniFile::Edit edit(file);
    // Number and device are written together, so a numbered choice stores an empty device, which
    // readers treat as unset.
    if (values.port) {
        edit.setInteger(section, sys::commport(), values.port->number);
        edit.setString(section, sys::portDevice(), values.port->device);
    }
    if (values.outline)
        edit.setInteger(section, portkeys::outline(), *values.outline);
    // The temperature field is stored under the regulateTem key.
    if (values.temperature)
        edit.setInteger(section, portkeys::regulateTem(), *values.temperature);
    if (values.hardStyle)
        edit.setInteger(section, portkeys::hardStyle(), *values.hardStyle);
    if (values.hardSN)
        edit.setString(section, portkeys::hardSN(), *values.hardSN);
    if (values.customAngle)
        edit.setInteger(section, portkeys::customAngle(), *values.customAngle);
    // Only the fields set in values were edited; commit's result is returned as it is.
    return edit.commit();
}
