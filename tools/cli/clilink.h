#pragma once

#include "link/clock.h"
#include "link/linkresult.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"
#include "tools/cli/clicontext.h"

// The serial link as the command-line tool uses it: on the calling thread,
// with the real port and clock. A device given with --port is used as it is;
// otherwise discovery runs once and the stored port number is the fallback.
// Every step is printed as it ends: a step done on the standard output, a
// failed one once, on the error output, after the context's error prefix
// ("veltrano-cli send clock: clock LD010-0006: no answer in time (...)").
// A command then only returns status(); it prints no failure again.
class CliLink final : private LinkReporter
{
public:
    CliLink(CliContext &context, const QString &device);

    SerialLink &link() { return m_link; }
    SettingCommands &commands() { return m_commands; }
    QString deviceName() const { return m_ports.deviceName(); }

    // The first step that failed, as printed; empty when every step succeeded.
    const QString &firstFailure() const { return m_firstFailure; }
    // CliOk when every step succeeded, else CliFailed.
    int status() const { return m_firstFailure.isEmpty() ? CliOk : CliFailed; }

private:
    void progress(int) override {}
    void tryFailed(int attempt, const LinkResult &result) override;
    void stepFinished(const QString &step, const LinkResult &result) override;

    static PortSelection selectionFor(const HomeFolder &home, const QString &device);

    CliContext &m_context;
    QtSerialPort m_port;
    SystemClock m_clock;
    PortSelection m_ports;
    SerialLink m_link;
    SettingCommands m_commands;
    QString m_firstFailure;
};
