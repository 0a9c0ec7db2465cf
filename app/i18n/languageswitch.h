#pragma once

#include "app/i18n/qttranslations.h"
#include "app/settings/homefolder.h"
#include "app/settings/result.h"

#include <QList>
#include <QString>

class MessageTable;
class QWidget;

// Applies a language to every window of the application. The main window owns
// every other window (windoworder.h gives the order); the message table is
// the application's. Qt's own texts follow (QtTranslations).
class LanguageSwitch
{
public:
    LanguageSwitch(const HomeFolder &home, QWidget &mainWindow, MessageTable &messages);

    // The product caption that begins the main window's caption.
    void setProductCaption(const QString &caption) { m_productCaption = caption; }

    // The language applied last; empty before the first.
    const QString &language() const { return m_language; }

    // The windows built so far, in the order a language is applied to them.
    QList<QWidget *> windows() const;

    // A window built after the language was applied (and the windows it
    // owns) gets the language in use; before any language, nothing.
    void applyToNewWindow(QWidget &window);

    // At the main window's first showing: the stored language applied to
    // every window, the first five twice, then the banner and the yes/no
    // captions.
    void applyAtStart(const QString &language);

    // "Change language": every window in order, the OK button's size, the
    // banner and the yes/no captions; then the language is stored in the
    // settings. The language is in use even when it could not be stored: the
    // error says why not. The caller reloads what depends on it (the
    // animation list).
    Result<void> change(const QString &language);

private:
    void applyToWindows(const QString &language, const QList<QWidget *> &windows);
    void applyMainWindowChoices(const QString &language);

    HomeFolder m_home;
    QWidget &m_mainWindow;
    MessageTable &m_messages;
    QString m_productCaption;
    QString m_language; // applied last; empty before the first
    QtTranslations m_qtTranslations;
};
