#pragma once

#include "app/i18n/messagecatalogue.h"

#include <QHash>
#include <QString>

class LanguageFile;

// The message texts that code shows in message boxes and status lines, read
// from sections `Message` and `NewMessage` of the language file. A language's
// text is empty until a language provides it; applying a language replaces the
// texts its file has and keeps the others, so switching to a language that
// lacks a key keeps the previous language's text. Keys are compared without
// regard to case.
class MessageTable
{
public:
    void load(const LanguageFile &file);
    // The text the languages applied so far gave the message; empty when none
    // did.
    QString languageText(MessageId message) const;
    // What is shown: the language's text, or the built-in one while no
    // language has given the message a text.
    QString text(MessageId message) const;
    // A lookup of text() for windows; it reads this table, which must outlive
    // it.
    MessageTextLookup lookup() const;

private:
    QHash<QString, QString> m_texts; // folded key -> text
};

// The yes word and the no word of message `YES_NO`: the yes word in its first
// three characters (a two-letter word padded), the no word from the fifth
// character on; both without surrounding blanks.
struct YesNoWords {
    QString yes;
    QString no;
};
YesNoWords yesNoWords(const QString &yesNoText);
