#pragma once

#include "app/i18n/languageswitch.h"

#include <QObject>
#include <QString>

#include <memory>

class MessageTable;
class QAction;
class QShortcut;
class QToolButton;
class TfiletypeForm;
class TlanguageForm;
class Ttpform;

// The main window's side of the translations: the item-type and language
// windows, the language button with the banner of the language in use, the
// "Language" menu entry, the stored language applied at the first showing,
// "Change language" from the language window, and the text dump of Ctrl+0.
class LanguageActions : public QObject
{
    Q_OBJECT

public:
    // `languageEntry` is the menu entry that opens the language window;
    // `messages` is the window's message table, which applying a language fills.
    LanguageActions(Ttpform &window, QAction &languageEntry, MessageTable &messages);
    ~LanguageActions() override;

    // Applies the stored language to every window, as the first showing of
    // the main window does; `productCaption` begins the main window's caption.
    void applyAtStart(const QString &language, const QString &productCaption);
    // "Change language": every window, the stored language, the animation list.
    void changeLanguage(const QString &language);

    // Every window, in the order a language is applied to them.
    QList<QWidget *> windows() const { return m_switch.windows(); }

    // Writes the current texts of every window, shown or not, and the first
    // message texts into example.ini of the home folder; false when the file
    // cannot be written (the editor does not say so: the dump is a
    // translator's tool).
    bool dumpTexts() const;

    TlanguageForm *languageWindow() const { return m_languageWindow; }
    TfiletypeForm *itemTypeWindow() const { return m_itemTypes; }
    QToolButton *languageButton() const { return m_languageButton; }
    QShortcut *dumpShortcut() const { return m_dumpShortcut; }

private:
    void createLanguageButton();
    void showLanguageWindow();
    void useItemKindTexts();

    Ttpform &m_window;
    LanguageSwitch m_switch;
    TfiletypeForm *m_itemTypes = nullptr;
    TlanguageForm *m_languageWindow = nullptr;
    QToolButton *m_languageButton = nullptr;
    QShortcut *m_dumpShortcut = nullptr;
};
