/*
 * Builds, once each, the list of section and key pairs the application reads and the list of keys
 * the text dump writes. Both are kept in function-local statics and returned by reference.
 */
#include "app/i18n/messagekeys.h"

#include "app/i18n/languagefile.h"

namespace {

QList<MessageKey> buildMessageKeys()
{
    QList<MessageKey> keys;
    const QString message = languagesection::message();
    // These are the section Message keys in the order the language files list them. The literals
    // are plain ASCII, so the Latin-1 conversion keeps them unchanged.
    for (const char *key : {"nofile",     "Sending",      "NoAnswer",      "AnswerError",  "SetError",
                            "SendingOk",  "portSetError", "portopenError", "strlenError",  "settimeok",
                            "ReadFAQ",    "DeleteALL",    "SystemMSG",     "Typetext",     "checkserial",
                            "selectAfun", "Title_a",      "Title_b",       "Title_c",      "Title_d",
                            "Savehint",   "Sendhint",     "YES_NO",        "StartPreview", "StopPreview"})
        keys.append({message, QString::fromLatin1(key)});
    keys.append({message, messagekey::randomEnableTip()});
    // Adds RandomEnable_C1 to RandomEnable_C4 after the tip, using the same key builder the
    // windows use.
    for (int line = 1; line <= messagekey::RandomEnableLines; ++line)
        keys.append({message, messagekey::randomEnableLine(line)});

    const QString newMessage = languagesection::newMessage();
    for (const char *key : {"ProgramName", "ProgramCName", "AskSavetext", "HISTORYTIME", "HISTORYNAME",
                            "AskTimeClose", "DeleteHistory", "SendCancelled"})
        keys.append({newMessage, QString::fromLatin1(key)});
    return keys;
}

} // namespace

const QList<MessageKey> &messageKeys()
{
    // Built on the first call; C++ initialises a function-local static once, even across threads.
    // The reference stays valid for the whole run.
    static const QList<MessageKey> keys = buildMessageKeys();
    return keys;
}

const QList<QString> &dumpedMessageKeys()
{
    // These are the same nine keys, in the same order, as the catalogue entries marked Written.
    static const QList<QString> keys = {
        QStringLiteral("nofile"),       QStringLiteral("Sending"),       QStringLiteral("NoAnswer"),
        QStringLiteral("AnswerError"),  QStringLiteral("SetError"),      QStringLiteral("SendingOk"),
        QStringLiteral("portSetError"), QStringLiteral("portopenError"), QStringLiteral("strlenError"),
    };
    return keys;
}
