/*
 * Maps the application's language names to Qt locales. It keeps at most one QTranslator for Qt's
 * own texts installed in the application, replacing it on each use() and removing it on
 * destruction.
 */
#include "app/i18n/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPair>

std::optional<QString> qtLocaleOfLanguage(const QString &language)
{
    static const QList<QPair<QString, QString>> locales = {
        {QStringLiteral("FRANCAIS"), QStringLiteral("fr")},
        {QStringLiteral("NEDERLANDS"), QStringLiteral("nl")},
        {QStringLiteral("ITALIANO"), QStringLiteral("it")},
    };
    for (const auto &[name, locale] : locales) {
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return locale;
    }
    return std::nullopt;
}

QtTranslations::QtTranslations()
    : m_translator(std::make_unique<QTranslator>())
{
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool QtTranslations::use(const QString &language)
{
    // The old translator is removed first, so a language without a locale, or a failed load,
    // leaves Qt's English rather than the previous language.
    if (m_installed) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_installed = false;
    }
    const std::optional<QString> locale = qtLocaleOfLanguage(language);
    if (!locale)
        return true;
    // "qt_fr" gathers the translations of every Qt module installed.
    if (!m_translator->load(QStringLiteral("qt_") + *locale,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The result is recorded so that only an installed translator is removed later, either here or
    // in the destructor.
    m_installed = QCoreApplication::installTranslator(m_translator.get());
    return m_installed;
}
