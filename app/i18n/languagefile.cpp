/*
 * Reads a language file's sections into memory once and answers lookups from them. Translations
 * are indexed by case-folded key for direct lookup, while message and effect sections keep their
 * entries as lists in file order.
 */
#include "app/i18n/languagefile.h"

#include "app/settings/inifile.h"
#include "app/settings/inivalues.h"

#include <algorithm>

namespace {

QString folded(const QString &key)
{
    return key.toCaseFolded();
}

} // namespace

LanguageFile LanguageFile::fromValues(const IniValues &values)
{
    LanguageFile file;
    for (const IniEntry &entry : values.readSectionValues(languagesection::translations())) {
        const QString key = folded(entry.key);
        // A later key equal to an earlier one but for case is skipped, so "Main.Caption" then
        // "main.caption" keep the first text and list the key once.
        if (file.m_translations.contains(key))
            continue;
        file.m_translations.insert(key, entry.value);
        // The key is listed as written, not folded.
        file.m_translationKeys.append(entry.key);
    }
    file.m_messages = values.readSectionValues(languagesection::message());
    file.m_newMessages = values.readSectionValues(languagesection::newMessage());
    file.m_effectNames = values.readSectionValues(languagesection::effectNames());
    return file;
}

LanguageFile LanguageFile::read(const HomeFolder &home, const QString &language)
{
    return fromValues(IniFile(languageFilePath(home, language)).snapshot());
}

std::optional<QString> LanguageFile::translation(const QString &key) const
{
    const auto found = m_translations.constFind(folded(key));
    if (found == m_translations.constEnd())
        return std::nullopt;
    return *found;
}

QString LanguageFile::translated(const QString &key, const QString &current) const
{
    return translation(key).value_or(current);
}

QList<IniEntry> LanguageFile::messageEntries(const QString &section) const
{
    // Section names match without regard to case; an unknown section gives an empty list.
    if (section.compare(languagesection::message(), Qt::CaseInsensitive) == 0)
        return m_messages;
    if (section.compare(languagesection::newMessage(), Qt::CaseInsensitive) == 0)
        return m_newMessages;
    return {};
}

bool LanguageFile::has(const QString &section, const QString &key) const
{
    // Translations use the folded index; other sections are scanned, and an unknown section has no
    // keys, so the answer is false.
    if (section.compare(languagesection::translations(), Qt::CaseInsensitive) == 0)
        return translation(key).has_value();
    const QList<IniEntry> entries = section.compare(languagesection::effectNames(), Qt::CaseInsensitive) == 0
                                        ? m_effectNames
                                        : messageEntries(section);
    return std::any_of(entries.begin(), entries.end(), [&](const IniEntry &entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
}

QString languageFolder(const HomeFolder &home)
{
    return home.file(QStringLiteral("language"));
}

QString languageFilePath(const HomeFolder &home, const QString &language)
{
    // The language name becomes the file name unchanged: "ENGLISH" gives language/ENGLISH.ini.
    return home.file(QStringLiteral("language/%1.ini").arg(language));
}
