#pragma once

#include "app/i18n/messagecatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for the window tests: modal boxes are answered from the event loop
// they run in, menus are chosen by their entry text.
namespace windowtesting {

// Runs `answer` on the next modal window once it is shown.
inline void answerNextModal(std::function<void(QWidget *)> answer)
{
    QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal)
            answer(modal);
    });
}

// Reads the text of the next message box and closes it.
inline void readNextMessage(QString &text)
{
    answerNextModal([&text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            text = box->text();
            box->accept();
        }
    });
}

// A message table that names the key it was asked for, so that a test sees
// which message a window shows; a message that takes arguments ("%1") shows
// them after its key.
inline QString messageNamed(MessageId message)
{
    QString text = QStringLiteral("message ") + messageKey(message);
    static const QRegularExpression argument(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch &match : argument.globalMatch(builtInMessageText(message)))
        text += QLatin1Char(' ') + match.captured();
    return text;
}

inline void clickChild(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    Q_ASSERT(button);
    button->click();
}

// Left-clicks a choice field and picks `value` in the menu that opens.
// Returns false when no menu opened.
inline bool chooseFromMenu(QWidget *window, const QString &field, const QString &value)
{
    auto *edit = window->findChild<QWidget *>(field);
    Q_ASSERT(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->isVisible())
            continue;
        for (QAction *action : menu->actions()) {
            if (action->text() == value) {
                action->trigger();
                menu->hide();
                return true;
            }
        }
    }
    return false;
}

// When VELTRANO_SCREENSHOTS names a folder, saves the window's picture there as
// NAME.png to be looked at (run the test under a real X server, for example
// xvfb-run with QT_QPA_PLATFORM=xcb); otherwise does nothing.
inline void saveScreenshot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Answers modal windows as they come up, in the order given: each step names
// the window it expects (its objectName, or "QMessageBox") and acts on it.
// Nested modal windows of one action (a window, then a question, ...) are
// answered one after the other from their own event loops. A window that
// comes up out of turn is noted in `shown` and closed, so the action ends.
class ModalScript : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }

    ModalScript &then(const QString &window, Answer answer)
    {
        m_steps.append({window, std::move(answer)});
        return *this;
    }
    // A message box answered with `button`; its caption and text are noted.
    ModalScript &thenMessage(QMessageBox::StandardButton button)
    {
        return then(QStringLiteral("QMessageBox"), [button](QWidget *window) {
            static_cast<QMessageBox *>(window)->button(button)->click();
        });
    }

    // Every modal window that came up, by name; message boxes as
    // "QMessageBox caption: text (default button)".
    QStringList shown;
    bool done() const { return m_steps.isEmpty(); }
    // Stops answering: the next action's windows are another script's.
    void stop() { m_timer.stop(); }

private:
    struct Step {
        QString window;
        Answer answer;
    };

    static QString nameOf(QWidget *window)
    {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (!box)
            return window->objectName();
        const QString defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        return QStringLiteral("QMessageBox %1: %2 (%3)").arg(box->windowTitle(), box->text(), defaultButton);
    }

    void look()
    {
        // A window answered before that has closed may come up again (the
        // same window shown once more); one that was deleted is gone from
        // m_answered, so a new one at its address is not taken for it.
        if (m_answered && !m_answered->isVisible())
            m_answered = nullptr;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered)
            return;
        m_answered = modal;
        shown.append(nameOf(modal));
        const bool isBox = qobject_cast<QMessageBox *>(modal) != nullptr;
        if (m_steps.isEmpty() ||
            (isBox ? QStringLiteral("QMessageBox") : modal->objectName()) != m_steps.constFirst().window) {
            modal->close();
            return;
        }
        const Step step = m_steps.takeFirst();
        step.answer(modal);
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QPointer<QWidget> m_answered;
};

} // namespace windowtesting
