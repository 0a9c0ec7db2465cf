#pragma once

#include "app/settings/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// The simulator's end of the line: the master side of a pseudo-terminal pair,
// whose other side (/dev/pts/N) the editor opens like a USB serial adapter.
// The simulator also keeps the other side open itself, so that the editor
// closing and reopening the device between operations does not hang up the
// line; destroying the object closes both, as an adapter pulled out.
class PseudoTerminal
{
public:
    // A new pair, the device set to raw 9600 8N1.
    static Result<std::unique_ptr<PseudoTerminal>> open();
    ~PseudoTerminal();

    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    const QString &devicePath() const { return m_devicePath; }
    int masterDescriptor() const { return m_master; }

    // Everything received so far; never blocks.
    QByteArray readAvailable();
    // Writes what the line takes now; the number of bytes written.
    qsizetype write(QByteArrayView bytes);

private:
    PseudoTerminal(int master, int device, QString devicePath);

    int m_master = -1;
    int m_device = -1;
    QString m_devicePath;
};
