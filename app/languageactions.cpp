#include "app/languageactions.h"

#include "app/i18n/languagebanners.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/mainwindowtexts.h"
#include "app/i18n/translationengine.h"
#include "app/ttpform.h"
#include "ui/settingswritereport.h"
#include "ui/tfiletypeform.h"
#include "ui/tlanguageform.h"

#include <QAction>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

LanguageActions::LanguageActions(Ttpform &window, QAction &languageEntry, MessageTable &messages)
    : QObject(&window)
    , m_window(window)
    , m_switch(window.home(), window, messages)
{
    m_itemTypes = new TfiletypeForm(&window);
    m_languageWindow = new TlanguageForm(window.home(), &window);
    createLanguageButton();

    connect(&languageEntry, &QAction::triggered, this, &LanguageActions::showLanguageWindow);
    connect(m_languageButton, &QToolButton::clicked, this, &LanguageActions::showLanguageWindow);
    connect(m_languageWindow, &TlanguageForm::languageChosen, this, &LanguageActions::changeLanguage);

    // Ctrl+0 in any window of the editor. The key is not taken from the other
    // programs of the desktop: a system-wide hot key has no portable form.
    m_dumpShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &window);
    m_dumpShortcut->setObjectName(QStringLiteral("scDumpTexts"));
    m_dumpShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_dumpShortcut, &QShortcut::activated, this, [this] { dumpTexts(); });
}

LanguageActions::~LanguageActions() = default;

// The language button sits at the right end of the menu bar and shows the
// banner of the language in use; the built-in texts are French.
void LanguageActions::createLanguageButton()
{
    m_languageButton = new QToolButton(m_window.menuBar());
    m_languageButton->setObjectName(mainwindowpart::languageButton());
    m_languageButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_languageButton->setAutoRaise(true);
    m_languageButton->setToolTip(QStringLiteral("Langue"));
    m_languageButton->setIcon(QPixmap::fromImage(languageBanner(*bannerIndexOf(languagename::francais()))));
    m_languageButton->setIconSize(QSize(BannerWidth, BannerHeight));
    m_window.menuBar()->setCornerWidget(m_languageButton, Qt::TopRightCorner);
}

void LanguageActions::showLanguageWindow()
{
    m_languageWindow->show();
    m_languageWindow->raise();
    m_languageWindow->activateWindow();
}

void LanguageActions::applyAtStart(const QString &language, const QString &productCaption)
{
    m_switch.setProductCaption(productCaption);
    m_switch.applyAtStart(language);
    useItemKindTexts();
}

void LanguageActions::changeLanguage(const QString &language)
{
    // Told in the language just applied; the next start will not find it.
    if (const Result<void> stored = m_switch.change(language); !stored) {
        reportSettingsNotSaved(&m_window, m_window.messages().lookup(), m_window.home().settingsFile(),
                               stored.error());
    }
    useItemKindTexts();
    m_window.reloadAnimationCatalogue();
}

// New time, date and temperature items are labelled with the item-kind
// list's texts.
void LanguageActions::useItemKindTexts()
{
    const QStringList texts = m_itemTypes->itemKindTexts();
    for (int entry = 0; entry < texts.size(); ++entry)
        m_window.programs().itemKinds().setText(entry, texts[entry]);
}

bool LanguageActions::dumpTexts() const
{
    return writeTextDump(m_window.home().file(QStringLiteral("example.ini")), windows(), m_window.messages());
}
