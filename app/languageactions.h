#pragma once

#include "app/i18n/languageswitch.h"

#include <QObject>
#include <QString>

#include <memory>

class Editor;
class QAction;
class QMainWindow;
class QShortcut;
class QToolButton;
class TlanguageForm;
class EditorWindows;

// The main window's side of the translations: the language button with the
// banner of the language in use, the "Language" menu entry, the stored
// language applied at the first showing, "Change language" from the language
// window, the language in use given to windows built later, and the text dump
// of Ctrl+0.
class LanguageActions : public QObject
{
    Q_OBJECT

public:
    // `languageEntry` is the menu entry that opens the language window; the
    // item-type and language windows come from `windows`.
    LanguageActions(Editor &editor, QMainWindow &mainWindow, QAction &languageEntry, EditorWindows &windows);
    ~LanguageActions() override;

    // Applies the stored language to every window, as the first showing of
    // the main window does; `productCaption` begins the main window's caption.
    void applyAtStart(const QString &language, const QString &productCaption);
    // "Change language": every window, the stored language, the animation list.
    void changeLanguage(const QString &language);
    // A window built after the start gets the language in use.
    void translateNewWindow(QWidget &window) { m_switch.applyToNewWindow(window); }

    // Every window, in the order a language is applied to them; the windows
    // not built yet are built first.
    QList<QWidget *> windows() const;

    QToolButton *languageButton() const { return m_languageButton; }
    QShortcut *dumpShortcut() const { return m_dumpShortcut; }

signals:
    // A language was applied to every window (at start or switched to); what
    // the windows show besides their texts (lists, hints) follows it.
    void languageApplied(const QString &language);

private:
    void createLanguageButton();
    void showLanguageWindow();
    // Writes the current texts of every window, shown or not, and the first
    // message texts into example.ini of the home folder; false when the file
    // cannot be written (the editor does not say so: the dump is a
    // translator's tool).
    bool dumpTexts() const;
    void useItemKindTexts();

    Editor &m_editor;
    QMainWindow &m_mainWindow;
    EditorWindows &m_windows;
    LanguageSwitch m_switch;
    QToolButton *m_languageButton = nullptr;
    QShortcut *m_dumpShortcut = nullptr;
};
