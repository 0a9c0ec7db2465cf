#pragma once

#include "app/i18n/messagetable.h" // yesNoWords

#include <QString>

#include <functional>

// The message texts the program editor shows, by their key in the language
// file's message table (`AskSavetext`, `SystemMSG`, `DeleteALL`, `Typetext`,
// `YES_NO`, `StartPreview`, `StopPreview`), with their built-in English
// texts. The editor's widgets read them through a lookup of this shape, given
// by the main window, so that the translations replace them in one place.
using EditingMessageLookup = std::function<QString(const QString &key)>;

// The built-in text of a key; the key itself for a key it does not know.
QString builtInEditingMessage(const QString &key);

namespace editingmessage {
inline QString askSave()
{
    return QStringLiteral("AskSavetext");
}
inline QString systemTitle()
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
} // namespace editingmessage
