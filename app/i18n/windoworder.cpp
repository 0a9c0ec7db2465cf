/*
 * Gathers the main window's own windows and orders them for applying a language.
 * windowsInTranslationOrder walks translationOrder(), placing the main window where its objectName
 * appears and each owned window whose objectName matches. It then puts the main window at the head
 * if the order never named it, and appends the remaining owned windows in findChildren order.
 * isApplicationWindow decides what counts as a window here and in windowAndOwned.
 */
#include "app/i18n/windoworder.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

const QStringList &translationOrder()
{
    // Built once on first call and returned by reference, so every caller sees the same list.
    static const QStringList order = {
        QStringLiteral("tpform"),       QStringLiteral("frmPort"),      QStringLiteral("filetypeForm"),
        QStringLiteral("frmBright"),    QStringLiteral("formerror"),    QStringLiteral("timeForm"),
        QStringLiteral("languageForm"), QStringLiteral("frmNewBright"), QStringLiteral("frmCrossList"),
        QStringLiteral("frmHistory"),   QStringLiteral("frmAskOpen"),   QStringLiteral("newTime"),
        QStringLiteral("frmPortError"), QStringLiteral("frmMessage"),   QStringLiteral("frmNonStopMsg"),
    };
    return order;
}

namespace {

bool isApplicationWindow(const QWidget *widget)
{
    // Menus (popups), message boxes, file dialogs, unnamed widgets and Qt's internal "qt_" objects
    // are left out, so only named forms count as windows.
    return widget->isWindow() && widget->windowType() != Qt::Popup &&
           !qobject_cast<const QMessageBox *>(widget) && !qobject_cast<const QFileDialog *>(widget) &&
           !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

QList<QWidget *> windowsInTranslationOrder(QWidget &mainWindow)
{
    QList<QWidget *> owned;
    for (QWidget *widget : mainWindow.findChildren<QWidget *>()) {
        if (isApplicationWindow(widget))
            owned.append(widget);
    }
    QList<QWidget *> windows;
    for (const QString &name : translationOrder()) {
        if (name == mainWindow.objectName()) {
            windows.append(&mainWindow);
            continue;
        }
        for (QWidget *window : owned) {
            if (window->objectName() == name && !windows.contains(window))
                windows.append(window);
        }
    }
    // A main window whose name is not in the order still comes first.
    if (!windows.contains(&mainWindow))
        windows.prepend(&mainWindow);
    for (QWidget *window : owned) {
        if (!windows.contains(window))
            windows.append(window);
    }
    return windows;
}

QList<QWidget *> windowAndOwned(QWidget &window)
{
    QList<QWidget *> windows{&window};
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (isApplicationWindow(widget))
            windows.append(widget);
    }
    return windows;
}
