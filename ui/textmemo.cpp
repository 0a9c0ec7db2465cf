/*
 * Enforces the length limit and the one-line rule on both routes by which text enters the field:
 * typed keys and pasted or dropped data. Both routes measure against room(), which counts the
 * selection as freed, because the new text replaces it.
 */
#include "ui/textmemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>

#include <climits>

TextMemo::TextMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TextMemo::setTextQuietly(const QString &text)
{
    const QSignalBlocker blocker(this);
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

int TextMemo::room() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    const auto selected = textCursor().selectedText().size();
    // Example: with a limit of 10 and a text of 8 characters with 3 selected, room is 10 - (8 - 3)
    // = 5.
    return m_maxLength - static_cast<int>(toPlainText().size() - selected);
}

void TextMemo::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && m_singleLine) {
        event->ignore();
        return;
    }
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Only printable text and line breaks count as adding, so arrows or Backspace still work when
    // the field is full.
    const bool adds = !typed.isEmpty() && (lineBreak || typed.at(0).isPrint());
    if (adds && typed.size() > room()) {
        event->accept(); // refused: the field is full
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextMemo::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    if (m_singleLine)
        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    const int fits = room();
    if (fits <= 0)
        return;
    textCursor().insertText(text.left(fits));
}
