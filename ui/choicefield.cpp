/*
 * A read-only line edit that shows a chosen value, turns clicks and the context menu into
 * choiceRequested with a screen position for the menu, and swallows typed input.
 */
#include "ui/choicefield.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ChoiceField::ChoiceField(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setReadOnly(true); // no caret: nothing is typed here
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceField::showValue(const QString &value, const QString &refusal)
{
    const bool unsendable = !refusal.isEmpty();
    setText(unsendable ? QString() : value);
    setToolTip(refusal);
    // The style sheet is set only when the marking changes, so repeated calls do not re-style the
    // widget.
    if (unsendable != m_unsendable)
        setStyleSheet(unsendable ? QStringLiteral("ChoiceField { background-color: #ffc0c0; }") : QString());
    m_unsendable = unsendable;
}

void ChoiceField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore(); // the window's own keys
        return;
    default:
        event->accept(); // typed characters, pastes and deletions are all discarded
    }
}

void ChoiceField::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // Auto-repeats are dropped, so a held key is reported once, on its release.
    if (!event->isAutoRepeat())
        emit keyReleased(event->key());
}

void ChoiceField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The menu is asked for just below the field's bottom-left corner.
    emit choiceRequested(mapToGlobal(QPoint(0, height())));
    event->accept();
}

void ChoiceField::contextMenuEvent(QContextMenuEvent *event)
{
    emit choiceRequested(event->globalPos());
    event->accept();
}

void ChoiceField::inputMethodEvent(QInputMethodEvent *event)
{
    // Accepting the event without passing it on keeps composed input out of the field.
    event->accept();
}
