/*
 * Joins two line edits into one two-line field. Both lines get the same length limit and a
 * validator for letters, digits and the space. This object filters their key presses to move the
 * cursor between them, and every user edit of either line is reported with both texts. setLines
 * fills the lines with their signals blocked, so text set by code reports nothing.
 */
#include "ui/twolinefields.h"

#include "program/twolinefield.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>

TwoLineFields::TwoLineFields(QLineEdit &first, QLineEdit &second, QObject *parent)
    : QObject(parent)
    , m_first(first)
    , m_second(second)
{
    // Letters, digits and the space, typed or pasted; the editing keys pass.
    static const QRegularExpression drawable(QStringLiteral("[A-Za-z0-9 ]*"));
    for (QLineEdit *line : {&m_first, &m_second}) {
        line->setMaxLength(TwoLineLineLength);
        line->setValidator(new QRegularExpressionValidator(drawable, line));
        line->installEventFilter(this);
        connect(line, &QLineEdit::textEdited, this, &TwoLineFields::onEdited);
    }
    // textEdited fires only on user edits, so filling the first line to the limit by typing moves
    // to the second line, while setLines does not.
    connect(&m_first, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.size() == TwoLineLineLength)
            goToSecond(0);
    });
}

void TwoLineFields::setLines(const QString &first, const QString &second)
{
    const QSignalBlocker blockFirst(&m_first);
    const QSignalBlocker blockSecond(&m_second);
    // Texts longer than the limit are cut to it.
    m_first.setText(first.left(TwoLineLineLength));
    m_second.setText(second.left(TwoLineLineLength));
}

bool TwoLineFields::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = *static_cast<const QKeyEvent *>(event);
    if (watched == &m_first)
        return firstLineKey(key);
    if (watched == &m_second)
        return secondLineKey(key);
    return false;
}

bool TwoLineFields::firstLineKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToSecond(0);
        return true;
    case Qt::Key_Right:
        // Inside the text, or with a selection, the right arrow keeps its usual meaning; only at
        // the end of the line does it cross to the second.
        if (m_first.cursorPosition() < m_first.text().size() || m_first.hasSelectedText())
            return false;
        // At the end of the line, the column is the first line's length; goToSecond falls back to
        // 0 when the second line is shorter.
        goToSecond(m_first.cursorPosition());
        return true;
    case Qt::Key_Down:
        goToSecond(m_first.cursorPosition());
        return true;
    default:
        return false;
    }
}

bool TwoLineFields::secondLineKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Left:
        if (m_second.cursorPosition() > 0 || m_second.hasSelectedText())
            return false;
        // The left arrow at the very start of the second line lands at the end of the first.
        goToFirst(static_cast<int>(m_first.text().size()));
        return true;
    case Qt::Key_Up:
        goToFirst(m_second.cursorPosition());
        return true;
    default:
        return false;
    }
}

void TwoLineFields::goToSecond(int column)
{
    m_second.setFocus(Qt::OtherFocusReason);
    m_second.deselect();
    // A column beyond the second line's length goes to its start, while goToFirst clamps to the
    // end. For example, column 5 in a 3-character second line gives 0, but in a 3-character first
    // line it gives 3.
    m_second.setCursorPosition(column <= m_second.text().size() ? column : 0);
}

void TwoLineFields::goToFirst(int column)
{
    m_first.setFocus(Qt::OtherFocusReason);
    m_first.deselect();
    m_first.setCursorPosition(std::min(column, static_cast<int>(m_first.text().size())));
}

void TwoLineFields::onEdited()
{
    emit linesEdited(m_first.text(), m_second.text());
}
