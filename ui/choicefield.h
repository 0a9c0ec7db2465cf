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

signals:
    void choiceRequested(const QPoint &globalPosition);
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
