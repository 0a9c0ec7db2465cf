#include "link/portsettings.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <algorithm>

namespace sys = vividivu::system;

QString PortChoice::caption() const
{
    return device.isEmpty() ? QStringLiteral("Com%1").arg(number) : device;
}

QList<PortChoice> devicePortChoices(const QList<PortCandidate> &found, PortPlatform platform,
                                    const QString &storedDevice, int storedNumber)
{
    QList<PortChoice> choices;
    if (platform == PortPlatform::Windows)
        return choices;
    for (const PortCandidate &port : found) {
        if (isTransmitterCandidate(port, platform))
            choices.append({storedNumber, port.systemLocation});
    }
    const bool storedListed = std::any_of(choices.begin(), choices.end(), [&](const PortChoice &choice) {
        return choice.device == storedDevice;
    });
    if (!storedDevice.isEmpty() && !storedListed)
        choices.append({storedNumber, storedDevice});
    return choices;
}

PortWindowSettings readPortWindowSettings(const IniValues &settings)
{
    const QString section = sys::section();
    PortWindowSettings values;
    values.commport = settings.readInteger(section, sys::commport(), sys::DefaultCommport);
    values.portDevice = settings.readString(section, sys::portDevice(), QString()).trimmed();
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
    return code.isEmpty() ? portkeys::defaultRotationCode() : code;
}

bool unlocksRotation(const QString &typed, const IniValues &settings)
{
    return typed == rotationUnlockCode(settings);
}

Result<void> writePortWindowSettings(const QString &settingsPath, const PortWindowWrite &values)
{
    const IniFile file(settingsPath);
    if (!file.makeWritable())
        return fail(QStringLiteral("read-only"));
    const QString section = sys::section();
    IniFile::Edit edit(file);
    if (values.port) {
        edit.setInteger(section, sys::commport(), values.port->number);
        edit.setString(section, sys::portDevice(), values.port->device);
    }
    if (values.outline)
        edit.setInteger(section, portkeys::outline(), *values.outline);
    if (values.temperature)
        edit.setInteger(section, portkeys::regulateTem(), *values.temperature);
    if (values.hardStyle)
        edit.setInteger(section, portkeys::hardStyle(), *values.hardStyle);
    if (values.hardSN)
        edit.setString(section, portkeys::hardSN(), *values.hardSN);
    if (values.customAngle)
        edit.setInteger(section, portkeys::customAngle(), *values.customAngle);
    return edit.commit();
}
