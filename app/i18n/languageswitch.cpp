/*
 * Applies a language file to the main window and the windows it owns, then to the message table,
 * the main window's extra captions and Qt's own texts. m_language records the language last
 * applied and gates applyToNewWindow.
 */
#include "app/i18n/languageswitch.h"

#include "app/i18n/languagefile.h"
#include "app/i18n/mainwindowtexts.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/translationengine.h"
#include "app/i18n/windoworder.h"
#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <QWidget>

LanguageSwitch::LanguageSwitch(const HomeFolder &home, QWidget &mainWindow, MessageTable &messages)
    : m_home(home)
    , m_mainWindow(mainWindow)
    , m_messages(messages)
{
}

QList<QWidget *> LanguageSwitch::windows() const
{
    return windowsInTranslationOrder(m_mainWindow);
}

void LanguageSwitch::applyToWindows(const QString &language, const QList<QWidget *> &windows)
{
    // The file is read once for all the windows of one pass.
    const LanguageFile file = LanguageFile::read(m_home, language);
    const TranslationTarget target{&m_mainWindow, m_productCaption};
    for (QWidget *window : windows)
        applyLanguageToWindow(file, *window, target);
    // Messages are loaded after the windows so the preview captions below read the new table.
    m_messages.load(file);
    showStartPreviewCaptions(m_mainWindow, m_messages);
    // Qt's translations are reloaded only when the language differs from the last one applied.
    if (language != m_language)
        m_qtTranslations.use(language); // without Qt's translations its buttons stay English
    m_language = language;
}

void LanguageSwitch::applyToNewWindow(QWidget &window)
{
    if (m_language.isEmpty())
        return;
    const LanguageFile file = LanguageFile::read(m_home, m_language);
    const TranslationTarget target{&m_mainWindow, m_productCaption};
    for (QWidget *owned : windowAndOwned(window))
        applyLanguageToWindow(file, *owned, target);
}

void LanguageSwitch::applyMainWindowChoices(const QString &language)
{
    showLanguageBanner(m_mainWindow, language);
    showYesNoCaptions(m_mainWindow, language, m_messages);
}

void LanguageSwitch::applyAtStart(const QString &language)
{
    const QList<QWidget *> all = windows();
    // The first WindowsAppliedTwiceAtStart windows come first and again in the full list; with a
    // value of 2, windows A, B, C give A, B, A, B, C.
    QList<QWidget *> order = all.mid(0, WindowsAppliedTwiceAtStart);
    order += all;
    applyToWindows(language, order);
    applyMainWindowChoices(language);
}

Result<void> LanguageSwitch::change(const QString &language)
{
    applyToWindows(language, windows());
    setOkButtonSize(m_mainWindow, language);
    applyMainWindowChoices(language);
    // The write comes after every window has the new language, so its failure leaves the language
    // in use.
    return IniFile(m_home.settingsFile())
        .writeString(vividivu::language::section(), vividivu::language::key(), language);
}
