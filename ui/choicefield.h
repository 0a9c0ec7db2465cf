#pragma once

#include <QLineEdit>

// A field whose value is chosen from a menu, never typed: every typed character
// is discarded, and a left click or the context menu asks for the choice menu.
// A released key is reported so that the window can move the focus on.
class ChoiceField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ChoiceField(QWidget *parent = nullptr);

    // Shows a value. A value that cannot be sent (`refusal` says why) is shown
    // empty and marked, with the reason as tool tip, so that the user chooses
    // another one.
    void showValue(const QString &value, const QString &refusal = QString());
    bool isMarkedUnsendable() const { return m_unsendable; }

signals:
    void choiceRequested(const QPoint &globalPosition);
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool m_unsendable = false;
};
