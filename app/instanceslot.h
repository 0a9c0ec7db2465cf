#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The single-instance rule. The first editor of a user listens on a per-user
// local socket; a later start connects to it instead, asks it to raise its
// window, and ends unless it was started with arguments. The same socket
// carries the text commands of other programs.
//
// The socket lives in the user's private runtime folder (a named pipe limited
// to the user on Windows), so only the user's own programs can reach it. A
// socket left behind by an editor that crashed is taken over.
class InstanceSlot : public QObject
{
    Q_OBJECT

public:
    explicit InstanceSlot(QString name = defaultName(), QObject *parent = nullptr);
    ~InstanceSlot() override;

    static QString defaultName();
    const QString &name() const { return m_name; }

    // True when another instance runs; it has been asked to raise its window.
    // Otherwise this instance takes the slot (when it can; if it cannot, it
    // goes on alone without a word).
    bool registerOrRaise();
    bool isRegistered() const;

    // Delivers a text command to the instance that holds the slot.
    static bool sendText(const QString &text, const QString &name = defaultName());
    // Asks the instance that holds the slot to raise its window, as a second
    // start does; false when no instance runs.
    static bool raiseRunning(const QString &name = defaultName());

signals:
    void raiseRequested();
    void textReceived(const QString &text);

private:
    enum class MessageKind : quint8 { Raise = 1, Text = 2 };

    static bool deliver(const QString &name, MessageKind kind, const QString &text);
    bool listen();
    void acceptConnection();
    void readMessage(QLocalSocket *socket);

    QString m_name;
    QLocalServer *m_server = nullptr;
};
