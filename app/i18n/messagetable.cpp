/*
 * Maps folded message keys to the texts that language files gave them. load() merges each file in,
 * and text() and the lookup read the merged result.
 */
#include "app/i18n/messagetable.h"

#include "app/i18n/languagefile.h"

#include <QSet>

void MessageTable::load(const LanguageFile &file)
{
    for (const QString &section : {languagesection::message(), languagesection::newMessage()}) {
        // A key that appears in both sections is not deduplicated across them: the NewMessage text
        // is read second and replaces the Message one.
        QSet<QString> seen; // the first of two equal keys wins
        for (const IniEntry &entry : file.messageEntries(section)) {
            const QString key = entry.key.toCaseFolded();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            m_texts.insert(key, entry.value);
        }
    }
}

QString MessageTable::languageText(MessageId message) const
{
    return m_texts.value(messageKey(message).toCaseFolded());
}

QString MessageTable::text(MessageId message) const
{
    const QString text = languageText(message);
    return text.isEmpty() ? builtInMessageText(message) : text;
}

MessageTextLookup MessageTable::lookup() const
{
    return [this](MessageId message) { return text(message); };
}

YesNoWords yesNoWords(const QString &yesNoText)
{
    // Index 3 is the separator and is dropped. For example, "JA  NEE" gives the yes word "JA" and
    // the no word "NEE".
    return {yesNoText.left(3).trimmed(), yesNoText.mid(4).trimmed()};
}
