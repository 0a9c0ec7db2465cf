#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The windows of the application by form name, in the order a language is
// applied to them: main window, port settings, item type, brightness (older
// form), error/progress, opening hours, language, new brightness, known
// crosses, history, new-program question, special periods, port error,
// program-list warning, non-stop warning; then the windows this order does
// not name, which are translated all the same. Every window is owned by the
// main window; a name whose window does not exist is passed over.
const QStringList &translationOrder();

// How many windows at the head of the order the start applies twice.
constexpr int WindowsAppliedTwiceAtStart = 5;

// The main window and every window it owns, in translation order: first the
// windows of translationOrder() that exist, then any other window in the
// order it was created. Message boxes, file dialogs and menus are not windows
// of their own here.
QList<QWidget *> windowsInTranslationOrder(QWidget &mainWindow);

// A window and the windows it owns (a window built after the others, with
// its own sub-windows).
QList<QWidget *> windowAndOwned(QWidget &window);
