#pragma once

#include <QPlainTextEdit>

// The text field of a text item (`Memo2`): a plain text field that can hold a
// length limit, set when the text renderer refused a character, and that can
// keep to one line (a one-line text item takes no line break).
class TextMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextMemo(QWidget *parent = nullptr);

    // 0: no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    void setSingleLine(bool single) { m_singleLine = single; }
    bool isSingleLine() const { return m_singleLine; }

    // Replaces the text without reporting a change; the caret goes to the end.
    void setTextQuietly(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still be added in place of the selection.
    int room() const;

    int m_maxLength = 0;
    bool m_singleLine = true;
};
