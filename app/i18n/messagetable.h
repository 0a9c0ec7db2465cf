#pragma once

#include <QHash>
#include <QString>

#include <functional>

class LanguageFile;

// The text of a message key ("SendingOk"), as a window asks for it.
using MessageTextLookup = std::function<QString(const QString &key)>;

// The message texts that code shows in message boxes and status lines, read
// from sections `Message` and `NewMessage` of the language file. Every text is
// empty until a language provides it; applying a language replaces the texts
// its file has and keeps the others, so switching to a language that lacks a
// key keeps the previous language's text. Keys are compared without regard to
// case.
class MessageTable
{
public:
    void load(const LanguageFile &file);
    QString text(const QString &key) const;
    // A lookup for windows; it reads this table, which must outlive it.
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
