#include "app/languageactions.h"

#include "app/editor.h"
#include "app/editorwindows.h"
#include "app/i18n/languagebanners.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/mainwindowtexts.h"
#include "app/i18n/translationengine.h"
#include "ui/settingswritereport.h"
#include "ui/tfiletypeform.h"
#include "ui/tlanguageform.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

LanguageActions::LanguageActions(Editor &editor, QMainWindow &mainWindow, QAction &languageEntry,
                                 EditorWindows &windows)
    : QObject(&mainWindow)
    , m_editor(editor)
    , m_mainWindow(mainWindow)
    , m_windows(windows)
    , m_switch(editor.home(), mainWindow, editor.messages())
{
    createLanguageButton();
    connect(&languageEntry, &QAction::triggered, this, &LanguageActions::showLanguageWindow);
    connect(m_languageButton, &QToolButton::clicked, this, &LanguageActions::showLanguageWindow);

    // Ctrl+0 in any window of the editor. The key is not taken from the other
    // programs of the desktop: a system-wide hot key has no portable form.
    m_dumpShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &mainWindow);
    m_dumpShortcut->setObjectName(QStringLiteral("scDumpTexts"));
    m_dumpShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_dumpShortcut, &QShortcut::activated, this, [this] { dumpTexts(); });
}

LanguageActions::~LanguageActions() = default;

// The language button sits at the right end of the menu bar and shows the
// banner of the language in use (drawn at the first showing).
void LanguageActions::createLanguageButton()
{
    m_languageButton = new QToolButton(m_mainWindow.menuBar());
    m_languageButton->setObjectName(mainwindowpart::languageButton());
    m_languageButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_languageButton->setAutoRaise(true);
    m_languageButton->setToolTip(QStringLiteral("Langue"));
    // A blank of the banner's size until then: the button shows a picture only.
    QPixmap blank(BannerWidth, BannerHeight);
    blank.fill(Qt::white);
    m_languageButton->setIcon(blank);
    m_languageButton->setIconSize(QSize(BannerWidth, BannerHeight));
    m_mainWindow.menuBar()->setCornerWidget(m_languageButton, Qt::TopRightCorner);
}

void LanguageActions::showLanguageWindow()
{
    TlanguageForm *window = m_windows.languageWindow();
    window->setCurrentLanguage(m_switch.language());
    window->show();
    window->raise();
    window->activateWindow();
}

QList<QWidget *> LanguageActions::windows() const
{
    m_windows.buildAll();
    return m_switch.windows();
}

void LanguageActions::applyAtStart(const QString &language, const QString &productCaption)
{
    // A language without a banner shows that of the built-in texts, French.
    if (!bannerIndexOf(language))
        m_languageButton->setIcon(
            QPixmap::fromImage(languageBanner(*bannerIndexOf(languagename::francais()))));
    m_switch.setProductCaption(productCaption);
    m_switch.applyAtStart(language);
    useItemKindTexts();
    emit languageApplied(language);
}

void LanguageActions::changeLanguage(const QString &language)
{
    // Told in the language just applied; the next start will not find it.
    if (const Result<void> stored = m_switch.change(language); !stored) {
        reportSettingsNotSaved(&m_mainWindow, m_editor.messages().lookup(), m_editor.home().settingsFile(),
                               stored.error());
    }
    useItemKindTexts();
    m_editor.reloadAnimationCatalogue();
    emit languageApplied(language);
}

// New time, date and temperature items are labelled with the item-kind
// list's texts.
void LanguageActions::useItemKindTexts()
{
    const QStringList texts = m_windows.itemTypes()->itemKindTexts();
    for (int entry = 0; entry < texts.size(); ++entry)
        m_editor.programs().itemKinds().setText(entry, texts[entry]);
}

bool LanguageActions::dumpTexts() const
{
    return writeTextDump(m_editor.home().file(QStringLiteral("example.ini")), windows(), m_editor.messages());
}
