#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

// The two line fields of a two-line text (`edt5` and `edt6`): each takes at
// most 8 of the characters the pixel fonts draw, and the keys move between
// them as between the two lines of one field. In the first line, Enter and
// its eighth character go on to the start of the second; the right arrow at
// its end and the down arrow go down (to the same column when the second line
// is long enough, else to its start); in the second line, the left arrow at
// its start and the up arrow go back up.
class TwoLineFields : public QObject
{
    Q_OBJECT

public:
    TwoLineFields(QLineEdit &first, QLineEdit &second, QObject *parent = nullptr);

    // Both lines, without reporting an edit.
    void setLines(const QString &first, const QString &second);

signals:
    // The user changed a line.
    void linesEdited(const QString &first, const QString &second);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool firstLineKey(const QKeyEvent &key);
    bool secondLineKey(const QKeyEvent &key);
    void goToSecond(int column);
    void goToFirst(int column);
    void onEdited();

    QLineEdit &m_first;
    QLineEdit &m_second;
};
