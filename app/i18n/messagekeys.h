#pragma once

#include <QList>
#include <QString>

// A message text that code shows: its section of the language file and its key.
struct MessageKey {
    QString section;
    QString key;
};

// Every message key the application reads, section `Message` first. A window
// that shows a new message text adds its key here, so that the translation
// check asks every language file for it.
const QList<MessageKey> &messageKeys();

// The keys written by the text dump in section `Message`, in order.
const QList<QString> &dumpedMessageKeys();

// The keys of the texts that windows show, by name, so that a misspelling is a
// compile error rather than an empty text.
// The keys of the link's status lines are in link/linkworker.h (linkmessage).
namespace messagekey {
inline QString systemMsg()
{
    return QStringLiteral("SystemMSG");
}
inline QString deleteAll()
{
    return QStringLiteral("DeleteALL");
}
inline QString typeText()
{
    return QStringLiteral("Typetext");
}
inline QString saveHint()
{
    return QStringLiteral("Savehint");
}
inline QString sendHint()
{
    return QStringLiteral("Sendhint");
}
inline QString yesNo()
{
    return QStringLiteral("YES_NO");
}
inline QString startPreview()
{
    return QStringLiteral("StartPreview");
}
inline QString stopPreview()
{
    return QStringLiteral("StopPreview");
}
inline QString programName()
{
    return QStringLiteral("ProgramName");
}
inline QString programCName()
{
    return QStringLiteral("ProgramCName");
}
inline QString askSaveText()
{
    return QStringLiteral("AskSavetext");
}
inline QString historyTime()
{
    return QStringLiteral("HISTORYTIME");
}
inline QString historyName()
{
    return QStringLiteral("HISTORYNAME");
}
inline QString askTimeClose()
{
    return QStringLiteral("AskTimeClose");
}
// The status line of a send the user stopped.
inline QString sendCancelled()
{
    return QStringLiteral("SendCancelled");
}
// The animation chooser's explanation of random mode: a first line and up to
// four more.
inline QString randomEnableTip()
{
    return QStringLiteral("RandomEnable_Tip");
}
inline QString randomEnableLine(int line)
{
    return QStringLiteral("RandomEnable_C%1").arg(line);
}
constexpr int RandomEnableLines = 4;
} // namespace messagekey
