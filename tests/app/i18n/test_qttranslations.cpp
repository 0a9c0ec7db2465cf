/*
 * Checks which Qt locale each language name selects and that QtTranslations loads Qt's own
 * translations for it, so that Qt's standard button texts follow the language and return to
 * English for a language without a Qt locale.
 */
#include "app/i18n/qttranslations.h"

#include "tests/support/qtprinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QString yes()
{
    // Qt's own text for the Yes button under its QPlatformTheme context; its translation shows
    // which Qt catalogue is installed.
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

TEST(QtTranslations, LocaleOfEachShippedLanguage)
{
    EXPECT_EQ(qtLocaleOfLanguage("FRANCAIS"), "fr");
    EXPECT_EQ(qtLocaleOfLanguage("Nederlands"), "nl");
    EXPECT_EQ(qtLocaleOfLanguage("ITALIANO"), "it");
    EXPECT_EQ(qtLocaleOfLanguage("ENGLISH"), std::nullopt);
    EXPECT_EQ(qtLocaleOfLanguage("Chinese"), std::nullopt);
}

// Qt's buttons speak the language in use, and English again after it.
TEST(QtTranslations, TheButtonsOfQtFollowTheLanguage)
{
    QtTranslations translations;
    const struct {
        QString language;
        QString yes;
    } cases[] = {
        {"FRANCAIS", "&Oui"}, {"NEDERLANDS", "&Ja"}, {"ITALIANO", QString::fromUtf8("&S\u00EC")},
        {"ENGLISH", "&Yes"},  {"Chinese", "&Yes"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(translations.use(c.language))
            << c.language.toStdString() << ": Qt's translations are missing";
        EXPECT_EQ(yes(), c.yes) << c.language.toStdString();
    }
}

} // namespace
