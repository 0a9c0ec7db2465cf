#include "app/instanceslot.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <chrono>
#include <utility>

Q_LOGGING_CATEGORY(lcInstance, "veltrano.instance", QtWarningMsg)

namespace {

// The name of the instance slot since the first release.
const QString kSlotName = QStringLiteral("{ABCF49888-AF80-4FDE-8757-51D5AEB9889F}");
constexpr quint32 kMagic = 0x56454C54; // "VELT"
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// A text command is a few words; anything far beyond is not one of ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;

#ifndef Q_OS_WIN
// The user's private runtime folder: XDG_RUNTIME_DIR, else a folder of the
// temporary folder that only the user can enter. Empty when no such folder
// can be had (then no instance slot either).
QString privateRuntimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        return xdg;
    const QString folder = QDir::tempPath() + QStringLiteral("/veltrano-%1").arg(getuid());
    QDir().mkpath(folder);
    const QFileInfo info(folder);
    if (!info.isDir() || info.ownerId() != getuid())
        return QString();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
#endif

} // namespace

InstanceSlot::InstanceSlot(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
}

InstanceSlot::~InstanceSlot() = default;

QString InstanceSlot::defaultName()
{
#ifdef Q_OS_WIN
    return kSlotName + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    const QString runtime = privateRuntimeFolder();
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/veltrano-") + kSlotName;
#endif
}

bool InstanceSlot::isRegistered() const
{
    return m_server && m_server->isListening();
}

bool InstanceSlot::registerOrRaise()
{
    if (m_name.isEmpty())
        return false;
    if (deliver(m_name, MessageKind::Raise, QString())) {
        qCInfo(lcInstance) << "another instance holds the slot; asked it to raise";
        return true;
    }
    if (listen())
        qCInfo(lcInstance) << "registered" << m_name;
    else
        qCInfo(lcInstance) << "slot unavailable, going on alone";
    return false;
}

bool InstanceSlot::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceSlot::acceptConnection);
    if (m_server->listen(m_name))
        return true;
    // Nobody answered on the name, so what is there was left by an instance
    // that ended without closing it.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_name);
        if (m_server->listen(m_name))
            return true;
    }
    delete m_server;
    m_server = nullptr;
    return false;
}

bool InstanceSlot::sendText(const QString &text, const QString &name)
{
    return deliver(name, MessageKind::Text, text);
}

bool InstanceSlot::raiseRunning(const QString &name)
{
    return deliver(name, MessageKind::Raise, QString());
}

bool InstanceSlot::deliver(const QString &name, MessageKind kind, const QString &text)
{
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << static_cast<quint8>(kind) << text;
    socket.write(message);
    const bool written = socket.waitForBytesWritten(kWriteTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return written;
}

void InstanceSlot::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void InstanceSlot::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    quint32 magic = 0;
    quint8 kind = 0;
    QString text;
    in >> magic >> kind >> text;
    if (!in.commitTransaction())
        return; // the rest of the message is still on its way
    if (magic != kMagic) {
        socket->abort();
        return;
    }
    switch (static_cast<MessageKind>(kind)) {
    case MessageKind::Raise:
        qCInfo(lcInstance) << "raise requested";
        emit raiseRequested();
        break;
    case MessageKind::Text: {
        // The text ends at its first NUL, as a C string would.
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        qCInfo(lcInstance) << "text command" << text;
        emit textReceived(text);
        break;
    }
    }
    socket->disconnectFromServer();
}
