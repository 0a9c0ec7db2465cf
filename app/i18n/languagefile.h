#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "app/settings/inidocument.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class IniValues;

// The sections of a language file.
namespace languagesection {
inline QString translations()
{
    return QStringLiteral("Translations");
}
inline QString message()
{
    return messageSectionName(MessageSection::Message);
}
inline QString newMessage()
{
    return messageSectionName(MessageSection::NewMessage);
}
// The names of the entry and exit effects, keyed as in the settings' own
// section of that name; a language's win.
inline QString effectNames()
{
    return QStringLiteral("mode");
}
} // namespace languagesection

// One language file, language/NAME.ini of the home folder: the texts of the
// windows in section `Translations` ("window.component.Caption" and the like)
// and the message texts in `Message` and `NewMessage`. Keys are compared
// without regard to case; the first of two equal keys wins, as everywhere in
// the settings files. A missing file reads as empty, so that every lookup
// keeps the text it is given.
class LanguageFile
{
public:
    LanguageFile() = default;
    static LanguageFile fromValues(const IniValues &values);
    static LanguageFile read(const HomeFolder &home, const QString &language);

    // The translation of `key`, or nothing when the file has none.
    std::optional<QString> translation(const QString &key) const;
    // The translation of `key`, or `current` when the file has none.
    QString translated(const QString &key, const QString &current) const;
    // Every key of section `Translations`, as written, in file order.
    const QStringList &translationKeys() const { return m_translationKeys; }
    // The lines of a message section, in file order.
    QList<IniEntry> messageEntries(const QString &section) const;
    // Whether section `section` has `key` (compared without regard to case):
    // `Translations`, a message section or the effect names.
    bool has(const QString &section, const QString &key) const;

private:
    QHash<QString, QString> m_translations; // folded key -> text
    QStringList m_translationKeys;
    QList<IniEntry> m_messages;
    QList<IniEntry> m_newMessages;
    QList<IniEntry> m_effectNames;
};

// language/NAME.ini of the home folder.
QString languageFilePath(const HomeFolder &home, const QString &language);
// The folder the language files live in.
QString languageFolder(const HomeFolder &home);
