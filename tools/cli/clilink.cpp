/*
 * Implements the reporting side of CliLink. Each failed try is printed as an indented line, each
 * finished step once, and the first failed step is kept so that status() can report it without
 * printing it again. The constructor chooses the ports and runs discovery once.
 */
#include "tools/cli/clilink.h"

// Members are built in declaration order, so m_port, m_clock and m_ports exist before m_link and
// m_commands are given them.
CliLink::CliLink(CliContext &context, const QString &device)
    : m_context(context)
    , m_ports(selectionFor(context.home, device))
    , m_link(m_port, m_clock, m_ports, *this)
    , m_commands(m_link, m_ports, m_clock, *this)
{
    // The editor has run discovery before any setting is sent; a single
    // command-line operation does it here.
    m_ports.discover();
}

PortSelection CliLink::selectionFor(const HomeFolder &home, const QString &device)
{
    if (!device.isEmpty())
        return PortSelection::fixedDevice(device);
    return PortSelection(home.settingsFile(), hostPortPlatform());
}

void CliLink::tryFailed(int attempt, const LinkResult &result)
{
    m_context.out << "  try " << attempt << ": " << describeLinkResult(result) << '\n';
    m_context.out.flush();
}

void CliLink::stepFinished(const QString &step, const LinkResult &result)
{
    const QString line = step + QStringLiteral(": ") + describeLinkResult(result);
    if (result.ok()) {
        m_context.out << line << '\n';
        m_context.out.flush();
        return;
    }
    m_context.fail(line);
    // Later failures are still printed, but only the first is kept for firstFailure().
    if (m_firstFailure.isEmpty())
        m_firstFailure = line;
}
