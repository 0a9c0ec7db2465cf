#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// language in use: Qt's translations for the language's locale, from the
// folder of Qt's translations (the system's package qt6-translations-l10n).

// The locale of Qt's translations for a language: FRANCAIS fr, NEDERLANDS nl,
// ITALIANO it (names compared without regard to case); nothing for ENGLISH,
// Qt's own language, and for any other name.
std::optional<QString> qtLocaleOfLanguage(const QString &language);

class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // Replaces the translations in use by those of `language`; Qt's English
    // when it has none. False when the language has translations but they
    // could not be loaded (the package is missing): Qt's English then.
    bool use(const QString &language);

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_installed = false;
};
