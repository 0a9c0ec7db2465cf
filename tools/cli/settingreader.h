#pragma once

#include "app/settings/programkind.h"
#include "link/framecodec.h"
#include "link/hardwareoptions.h"
#include "link/settingcommands.h"
#include "tools/cli/cliarguments.h"
#include "tools/cli/clicontext.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Reads the options of a `frame` or `send` request, each into the request's
// field; a wrong value is a usage error: it prints the reason ("veltrano-cli
// frame brightness: --level must be ...") and answers false.
class SettingOptionReader
{
public:
    SettingOptionReader(const CliArguments &arguments, CliContext &context);

    // Prints the reason and answers false, for the callers' returns.
    bool fail(const QString &message);
    // The value given, else the command table's default.
    QString value(const char *name) const { return m_arguments.value(QLatin1String(name)); }
    bool isSet(const char *name) const { return m_arguments.isSet(QLatin1String(name)); }

    bool readProgram(ProgramKind &program);
    bool readLevel(BrightnessLevel &level);
    bool readValues(ConfigurationValues &values);
    // The port window's choice, in the option's range.
    bool readHardwareValue(HardwareOption option, int &value);
    bool readAt(QDateTime &at);
    bool readHex(const char *name, QByteArray &bytes);

private:
    const CliArguments &m_arguments;
    CliContext &m_context;
};
